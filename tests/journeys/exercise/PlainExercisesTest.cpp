/*
 * Journeys through exercises whose documents bring their own plain markup, each run as an Android
 * and an iOS tablet at two screen sizes. The fixture describes the device and signs in before a
 * test body starts, so the tests only open an exercise, act as a learner and compare what the
 * screen then holds. Positions, pixels and text formats are checked, because the faults looked for
 * are ones of layout and drawing.
 */
#include "framework/lumio/view/popups/NoteView.h"
#include "framework/textLayout/components/XHTMLRichText.h"
#include "framework/textLayout/rendering/RenderFlow.h"
#include "platform/text/FlowElement.h"
#include "tests/journeys/exercise/ExerciseTest.h"
#include "tests/support/Paths.h"

#include <QFile>
#include <QFont>

namespace lumio {
namespace {

using namespace testing;

struct Tablet {
    const char* name;
    const char* version;
    QSize size;
};

// GoogleTest finds this by the type of its argument and names a failing case with it, as in
// "android 1280x800", instead of dumping bytes.
void PrintTo(const Tablet& tablet, std::ostream* out)
{
    *out << tablet.name << " " << tablet.size.width() << "x" << tablet.size.height();
}

/// The exercises that an author wrote without the course style sheet, in Chinese, on each tablet and size.
struct PlainExercises : ExerciseTest, WithParamInterface<Tablet> {
    PlainExercises()
    {
        device.runtime.version = GetParam().version;
        device.runtime.language = "zh-CN";
        signIn();
        resize(GetParam().size.width(), GetParam().size.height());
    }
};

TEST_P(PlainExercises, AWrongWordOpensAsAFieldOnlyAsTallAsItsLettersWithoutMovingTheLineBelow)
{
    openPlain("error-correction");
    // Taken before the tap, as the place that the next line must still have once the field is
    // open.
    const QRectF below = boundsOf("e2");
    tapNode("e1");
    settle();
    ASSERT_TRUE(sees("e1/textDisplay"));
    EXPECT_TRUE(item("e1/textDisplay").hasActiveFocus());
    EXPECT_EQ(boundsOf("e2"), below);
    const QRectF letters = boundsOf("e1");
    EXPECT_EQ(letters.height(), below.height());
    const QRectF field = item("e1").mapRectToScene(item("e1").boundingRect());
    EXPECT_EQ(field.top(), letters.top() - 1);
    EXPECT_EQ(field.bottom(), letters.bottom() + 1) << "a pixel around the letters, for the field's own line";

    // The field has to lose the focus first, or the tap below would prove nothing.
    key(Qt::Key_Return);
    settle();
    ASSERT_FALSE(item("e1/textDisplay").hasActiveFocus());
    // The tap lands one pixel inside an area 44 high that is centred on the field. For a field 20
    // high, reach is 12 and the tap falls 11 above its top edge.
    const qreal reach = (44 - field.height()) / 2;
    tapAt({field.center().x(), field.top() - reach + 1});
    EXPECT_TRUE(item("e1/textDisplay").hasActiveFocus()) << "a finger may land beside what is drawn";
    screenshot(QString("plain-error-correction-%1-%2").arg(GetParam().name).arg(GetParam().size.width()));
}

TEST_P(PlainExercises, ALongAnswerShowsItsStartOnceTheFieldIsLeft)
{
    // Marked at once, the gap would take the width of the answer.
    QFile file(support::sourcePath("tests/journeys/exercise/plain/gap-fill.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Served before open(), so that the exercise loads with the added setting.
    server.serve("reading/gardens-in-the-sky.xml",
                 QString(file.readAll())
                     .replace("<questions>", "<settings><param name='delayedMarking'/></settings><questions>")
                     .toUtf8());
    open("1301");
    tapNode("g1");
    type("catastrophically");
    key(Qt::Key_Return);
    settle();
    // What it draws is the start, as it draws a long answer that it is given rather than typed.
    const QRect field = item("g1").mapRectToScene(item("g1").boundingRect()).toAlignedRect();
    const QImage shown = stage().grabWindow().copy(field);
    // Emptying the text first makes the second assignment a real change, so the field draws the
    // same word afresh.
    item("g1").setProperty("text", "");
    item("g1").setProperty("text", "catastrophically");
    EXPECT_EQ(stage().grabWindow().copy(field), shown);
    EXPECT_EQ(shownIn("g1"), "catastrophically");
    screenshot(QString("plain-long-answer-%1-%2").arg(GetParam().name).arg(GetParam().size.width()));
}

TEST_P(PlainExercises, AnAnswerWithMarkupShowsInItsFeedbackAsRichText)
{
    openPlain("multiple-choice");
    tapNode("m1a");
    settle();
    EXPECT_THAT(noteText().toStdString(), HasSubstr("B. Her bus leaves at seven."));
    EXPECT_FALSE(noteText().contains('<'));
    const auto spans =
        view<NoteView>()->richText().renderFlow()->flow().getElementsByClass<text::SpanElement>();
    const auto bold = std::ranges::find_if(spans, [](const auto* span) { return span->text() == "seven"; });
    ASSERT_NE(bold, spans.end());
    EXPECT_EQ((*bold)->computedFormat().font.weight(), QFont::Bold);
    screenshot(QString("plain-feedback-markup-%1-%2").arg(GetParam().name).arg(GetParam().size.width()));
}

// The generated names, such as android1280, must differ: a further tablet with the same name and
// width would clash.
INSTANTIATE_TEST_SUITE_P(
    Tablets, PlainExercises,
    Values(Tablet{"android", "AND 13,0,0,0", {1280, 800}}, Tablet{"android", "AND 13,0,0,0", {1024, 768}},
           Tablet{"ios", "IOS 17,0,0,0", {1024, 768}}, Tablet{"ios", "IOS 17,0,0,0", {1280, 800}}),
    [](const auto& info) { return std::string(info.param.name) + std::to_string(info.param.size.width()); });

} // namespace
} // namespace lumio
