/*
 * Checks the exercise view's layout, timing, scrolling and skin states, and the marking window
 * that follows it. Most tests open a sample item or a small exercise of their own, then compare
 * the named parts of the view's skin with what the sections of the exercise call for. Time moves
 * when a test advances or settles it, so states such as a fade can be caught half way. Some tests
 * build a view by hand instead, to give it another medium, style name or mark than the application
 * would.
 */
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/view/marking/MarkingView.h"
#include "framework/lumio/view/xhtmlexercise/components/XHTMLExerciseView.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/SkinStyleSheet.h"
#include "platform/ui/Slot.h"
#include "platform/ui/TitleWindow.h"
#include "tests/journeys/exercise/ExerciseTest.h"

#include <QQmlComponent>
#include <QTemporaryDir>
#include <QWheelEvent>

namespace lumio {
namespace {

using namespace testing;

// The smallest model that the layout tests need: its source 'gap' must match the id of an input in
// the sections that go with it.
constexpr char ONE_GAP[] = "<questions><GapFillQuestion source='gap'><answer value='cat' "
                           "correct='true'/></GapFillQuestion></questions>";

// Reaches into the view that is on the stage. The references and parts it returns belong to that
// view, so they have to be fetched again after another exercise is opened.
struct ExerciseSections : ExerciseTest {
    XHTMLExerciseView& exerciseView() const { return *view<XHTMLExerciseView>(); }
    /// Opens a menu item and lets no time pass once its view is there.
    void openAtOnce(const QString& itemId)
    {
        signIn();
        send({LXNotifications::SELECTED_NODE_CHANGE, menuNode(itemId).parent()});
        settle();
        // Nothing settles after this selection, unlike in open(), so timers and fades that begin
        // with the view are still at their start. A failed assertion below leaves this helper but
        // not the test that called it.
        send({LXNotifications::SELECTED_NODE_CHANGE, menuNode(itemId)});
        ASSERT_TRUE(view<XHTMLExerciseView>());
    }
    QQuickItem* partOf(const QString& name) const { return exerciseView().part(name); }

    /// Turns the mouse wheel once over the scrolling body, by `delta` eighths of a degree.
    void turnWheel(int delta)
    {
        const QPointF point = centreOf(item("bodyGroup"));
        // The turn is passed as the angle, with an empty pixel distance; 120 is one notch of an
        // ordinary wheel, or 15 degrees. A negative value scrolls down the text.
        QWheelEvent wheel(point, point, {}, {0, delta}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&stage(), &wheel);
        flush();
    }
};

TEST_F(ExerciseSections, TheTopGroupIsTheHeaderAndAnyFixedSectionUnderIt)
{
    open("1301");
    resize(1280, 800);
    screenshot("exercise-1280x800");
    const qreal header = partOf("headerGroup")->height();
    const qreal fixed = partOf("noscrollGroup")->height();
    ASSERT_GT(header, 0);
    ASSERT_GT(fixed, 0);
    // The 5 is the space between the two groups. It counts only when there is a fixed section, as
    // the second exercise shows: there the top is the header's height alone.
    EXPECT_EQ(exerciseView().getTopGroupHeight(), header + fixed + 5);

    openOwn(ONE_GAP,
            "<header><p>Fill the gap</p></header><section id='body'><p><input id='gap'/></p></section>");
    EXPECT_EQ(partOf("noscrollGroup")->height(), 0);
    EXPECT_EQ(exerciseView().getTopGroupHeight(), partOf("headerGroup")->height());
}

TEST_F(ExerciseSections, TheRightHandEdgeGivesWayToAVideo)
{
    // The same three sections are laid out twice, differing only in what the right-hand one holds,
    // so a change in the edge can come only from the video.
    for (const auto& [right, shown] :
         {std::pair("<p>A map</p>", true),
          {"<video src='../video/library-welcome.mp4' width='320' height='180'/>", false}}) {
        openOwn(ONE_GAP, QString("<section id='body'><p><input id='gap'/></p></section>"
                                 "<section id='rightNoScroll'>%1</section>"
                                 "<section id='readingText'><p>Read this.</p></section>")
                             .arg(right));
        EXPECT_EQ(partOf("imgBottomBlur")->isVisible(), shown) << right;
    }
}

TEST_F(ExerciseSections, OnlyAnExerciseWithARightHandSideHasOneMade)
{
    const QString body = "<section id='body'><p><input id='gap'/></p></section>";
    openOwn(ONE_GAP, body);
    // These parts are not made at all, rather than hidden: part() gives null for them.
    for (const char* name :
         {"readingTextGroup", "readingTextRichText", "rightNoScrollGroup", "imgBottomBlur"})
        EXPECT_FALSE(partOf(name)) << name;
    EXPECT_EQ(item("bodyGroup").width(), exerciseView().width() - 4) << "the body takes the whole width";

    openOwn(ONE_GAP, body + "<section id='readingText'><p><span id='read'>Read this.</span></p></section>");
    ASSERT_TRUE(partOf("readingTextRichText"));
    EXPECT_EQ(exerciseView().property("sections").toStringList(), QStringList({"body", "readingText"}));
    // The point is found in the scene and mapped back into the group, which proves that the text
    // lies inside it and not merely that both exist.
    EXPECT_TRUE(item("readingTextGroup").contains(item("readingTextGroup").mapFromScene(pointOf("read"))));
    // A body next to a reading text must give up a good part of the width; the bound is loose so
    // that the exact split may change.
    EXPECT_LT(item("bodyGroup").width(), exerciseView().width() * 0.6);
}

TEST_F(ExerciseSections, TheBodyAndTheReadingTextAreShownASecondAfterTheViewIsMade)
{
    openAtOnce("1301");
    // A skin may start them hidden, to show the text only once it is laid out.
    for (const char* name : {"bodyRichText", "readingTextRichText"})
        partOf(name)->setVisible(false);

    // 900 ms and then 200 ms more bracket the one-second mark, with 100 ms to spare on either
    // side.
    advance(900ms);
    EXPECT_FALSE(partOf("bodyRichText")->isVisible());
    advance(200ms);
    EXPECT_TRUE(partOf("bodyRichText")->isVisible() && partOf("readingTextRichText")->isVisible());
}

TEST_F(ExerciseSections, TheBackgroundPicturesFadeIn)
{
    openAtOnce("1302");
    const QQuickItem& pictures = *partOf("backgroundGraphics");
    ASSERT_EQ(pictures.childItems().size(), 1);
    // No time has passed since the view was made, so the fade cannot have finished. Settling first
    // would lose this state.
    EXPECT_LT(pictures.opacity(), 1);
    advance(1s);
    EXPECT_EQ(pictures.opacity(), 1);
}

TEST_F(ExerciseSections, EveryTurnOfTheWheelScrollsTheSameDistance)
{
    openOwn(ONE_GAP, "<section id='body'><p><input id='gap'/></p>" + QString("<p>Text</p>").repeated(60) +
                         "</section>");
    const auto scrolled = [this] { return item("bodyGroup").property("contentY").toReal(); };
    // The expected values are running positions, not distances. Turns of -120, -360 and -15 each
    // add 32, giving 32, 64 and 96, and a turn back by 120 takes 32 off again, leaving 64: the
    // sign of the delta counts, its size does not.
    for (const auto& [delta, expected] : {std::pair(-120, 32), {-360, 64}, {-15, 96}, {120, 64}}) {
        turnWheel(delta);
        EXPECT_EQ(scrolled(), expected) << delta;
    }
    // The position is 64 here, so two turns of 32 reach the top and the third has nowhere to go.
    for (int turn = 0; turn < 3; ++turn)
        turnWheel(120);
    EXPECT_EQ(scrolled(), 0) << "and stops at the top";
}

TEST_F(ExerciseSections, TheScrollBarsArrowsStepThroughALongTextAndShowWhenTheyArePressed)
{
    openOwn(ONE_GAP, "<section id='body'><p><input id='gap'/></p>" + QString("<p>Text</p>").repeated(60) +
                         "</section>");
    const auto scrolled = [this] { return item("bodyGroup").property("contentY").toReal(); };
    QQuickItem& down = item("bodyGroup/incrementButton");
    QQuickItem& up = item("bodyGroup/decrementButton");
    // The arrow's place is taken once in the scene, so that the same patch can be cut from the
    // three screenshots and compared.
    const QRect arrow = down.mapRectToScene(down.boundingRect()).toAlignedRect();
    const QImage idle = screenshot("scroll-arrow-idle").copy(arrow);

    press(centreOf(down));
    EXPECT_NE(screenshot("scroll-arrow-pressed").copy(arrow), idle) << "a pressed arrow is shaded";
    release(centreOf(down));
    EXPECT_EQ(screenshot("scroll-arrow-released").copy(arrow), idle);
    // The length of a step is read from the first press instead of being fixed here. The later
    // taps need only move by the same amount.
    const qreal step = scrolled();
    EXPECT_GT(step, 0);
    tap(down);
    EXPECT_DOUBLE_EQ(scrolled(), 2 * step);
    tap(up);
    tap(up);
    EXPECT_EQ(scrolled(), 0);

    openOwn(ONE_GAP, "<section id='body'><p><input id='gap'/></p></section>");
    EXPECT_FALSE(sees("bodyGroup/incrementButton")) << "a text that fits has no scroll bar";
}

TEST_F(ExerciseSections, TheSkinIsDisabledUntilTheViewIsReadyAndWhileItIsDisabled)
{
    // This view is never put on the stage, so it cannot have become ready.
    XHTMLExerciseView unplaced;
    EXPECT_EQ(unplaced.skinState(), "disabled");

    open("1301");
    QQuickItem& skin = *exerciseView().skin();
    EXPECT_EQ(skin.state(), "normal");
    EXPECT_EQ(skin.property("courseColorDark").value<QColor>(), QColor("#0A5F58"));
    exerciseView().setEnabled(false);
    EXPECT_EQ(skin.state(), "disabled");
    EXPECT_LT(skin.opacity(), 1);
    exerciseView().setEnabled(true);
    EXPECT_EQ(skin.state(), "normal");
}

TEST_F(ExerciseSections, MarkingStopsCountingTapsOnTextAndANewTryCountsThemAgain)
{
    openOwn(
        R"(<settings><param name="incorrectClickSection" value="body"/></settings><questions>
               <TargetSpottingQuestion><answer source="it" correct="true"/></TargetSpottingQuestion></questions>)",
        R"(<section id="body"><p><span id="other">Not this</span><tab/><span id="it">it</span></p></section>)");
    tapNode("it");
    mark();
    EXPECT_TRUE(support::wasLogged("remove incorrect click event for section body"));
    tapAndSettle("tryAgainButton");
    EXPECT_TRUE(support::wasLogged("add back incorrect click event for section body"));

    // The log shows that the listener was added back; this tap shows that it works.
    tapNode("other");
    EXPECT_TRUE(sees("incorrectClickIcon"));
}

TEST_F(ExerciseSections, APrintedExerciseHasItsSectionsOneUnderAnotherAndNoRightHandSide)
{
    open("1301");
    // The printed view is made beside the one on screen and shares its exercise. It is parented
    // twice: the QObject parent owns it, and the item parent places it in the scene.
    auto* printed = new XHTMLExerciseView;
    printed->media = LumioView::PRINT_MEDIA;
    printed->setWidth(600);
    printed->setXHTML(exercise());
    printed->setParent(&stage().root());
    printed->setParentItem(&stage().root());
    flush();

    for (const char* name :
         {"headerGroup", "noscrollGroup", "readingTextGroup", "bodyGroup", "instructionIcon"})
        EXPECT_TRUE(printed->part(name) && printed->part(name)->isVisible()) << name;
    // Item 1301 is the same exercise whose reading text stands at the side on screen, so the
    // missing parts are due to the medium and not to the content.
    for (const char* name :
         {"rightNoScrollGroup", "rightNoScrollRichText", "backgroundGraphics", "imgBottomBlur"})
        EXPECT_FALSE(printed->part(name)) << name;
    EXPECT_EQ(printed->skin()->state(), "normal");
    const QQuickItem* header = printed->part("headerGroup");
    // The body's origin is mapped into the header's coordinates, where a y beyond the header's
    // height means that it starts below it.
    EXPECT_GT(printed->part("bodyGroup")->mapToItem(header, {0, 0}).y(), header->height());
    ui::dispose(printed);
}

TEST_F(ExerciseSections, ThePlainMarkingLookShowsTheMarkAndLeadsOn)
{
    open("1301");
    mark();
    EXPECT_EQ(view<MarkingView>()->skin()->state(), "normal") << "in the exam's own look too";
    // Leaves the application's own marking window before another is shown by hand. This also sends
    // the first of the two try-again notifications counted at the end.
    tapAndSettle("tryAgainButton");
    auto* marking = new MarkingView;
    marking->setStyleName("lumioMarking");
    marking->exerciseMark.correctCount = 4;
    marking->exerciseMark.incorrectCount = 2;
    marking->exerciseMark.missedCount = 1;
    marking->courseClass = "reading";
    // The view is not on the stage yet, so its state can still be seen before it is ready.
    EXPECT_EQ(marking->skinState(), "disabled");
    auto* window = new ui::TitleWindow("markingTitleWindow");
    window->setObjectName("markingTitleWindow");
    window->setTitle("Marking");
    window->setCloseButtonVisible(false);
    window->setContent(marking);
    stage().popUps().show(window, ui::PopUpManager::Modality::Modal);
    settle();

    EXPECT_EQ(marking->skin()->state(), "normal");
    EXPECT_THAT(visibleTexts("markingTitleWindow").join('|').toStdString(),
                AllOf(HasSubstr("Overall score"), HasSubstr("Correct 4   Wrong 2   Missed 1"),
                      HasSubstr("Try again"), HasSubstr("See answers"), HasSubstr("Move forward")));
    // The score is the correct answers out of all of them: 4 / (4 + 2 + 1) is 57.1 percent, shown
    // as a whole number.
    EXPECT_EQ(textOf("scoreText"), "57%");
    screenshot("marking-plain");

    tapAndSettle("tryAgainButton");
    // One came from the application's own window earlier and one from this window, so the plain
    // look sends the same notification.
    EXPECT_EQ(sent(LXNotifications::EXERCISE_TRY_AGAIN).size(), 2);
}

TEST_F(ExerciseSections, AMarkingLookWithLabelsOfItsOwnHasThemFilledFromTheMark)
{
    // The language has to be set before signing in and opening, so that the labels are made in it.
    device.runtime.language = "zh-CN";
    open("1301");
    // The caption stays "reading" although the language is Chinese.
    EXPECT_EQ(view<XHTMLExerciseView>()->property("courseCaption"), "reading");
    QTemporaryDir folder;
    QFile skin(folder.filePath("LabelledMarkingSkin.qml"));
    ASSERT_TRUE(skin.open(QIODevice::WriteOnly));
    // The four texts start empty and are told apart by their object names, so whatever they show
    // later was put there by the view.
    skin.write("import QtQuick\nColumn { property QtObject host\n"
               "Text { objectName: 'overallScoreLabel' } Text { objectName: 'correctLabel' }\n"
               "Text { objectName: 'wrongLabel' } Text { objectName: 'missedLabel' } }\n");
    // Closing writes out what is buffered; the skin is loaded from disk by its URL further on.
    skin.close();
    QQmlComponent component(&stage().engine());
    component.setData(
        "import Bandwise.Platform\nSkinRule { view: 'lumio::MarkingView'; styleName: 'labelled'; "
        "skin: '" +
            QUrl::fromLocalFile(skin.fileName()).toEncoded() + "' }",
        QUrl("qrc:/LabelledRule.qml"));
    // The test owns the rule, and the style sheet's list is given a plain pointer to it. The rule
    // must be in the list before a view with the style name "labelled" looks for its skin.
    std::unique_ptr<ui::SkinRule> rule(qobject_cast<ui::SkinRule*>(component.create()));
    auto rules = stage().styleSheet().ruleList();
    rules.append(&rules, rule.get());

    auto* marking = new MarkingView;
    marking->setStyleName("labelled");
    marking->exerciseMark.correctCount = 4;
    marking->exerciseMark.incorrectCount = 2;
    marking->exerciseMark.missedCount = 1;
    auto* window = new ui::TitleWindow("markingTitleWindow");
    window->setContent(marking);
    stage().popUps().show(window, ui::PopUpManager::Modality::Modal);
    settle();
    // The mark is again 4, 2 and 1, so the score is 57% here too, with Chinese labels and
    // full-width colons.
    EXPECT_EQ(textOf("overallScoreLabel") + "|" + textOf("correctLabel") + "|" + textOf("wrongLabel") + "|" +
                  textOf("missedLabel"),
              "总分：57%|正确：4|错误：2|未答：1");
}

TEST_F(ExerciseSections, WhatCannotBeBoundIsLoggedWithWhatItConcerns)
{
    // One answer of each sort: "yes" is a span, a leaf that can take a click listener, while
    // "para" is a paragraph, which is not a leaf and is logged with its question and answer.
    openOwn(R"(<questions><MultipleChoiceQuestion><answer source="yes" correct="true"/>
               <answer source="para"/></MultipleChoiceQuestion></questions>)",
            R"(<header><p>Choose</p></header>
               <section id="body"><p><span id="yes">Yes</span></p><p id="para">A paragraph</p>
               <p><span class="recorder-button"></span></p></section>)");
    EXPECT_TRUE(
        support::wasLogged("AnswerableBehaviour.ClickableAnswerManager Adding click listener to yes - yes"))
        << "under the category of the manager of its kind of question";
    EXPECT_TRUE(
        support::wasLogged(R"(non-leaf element <p id="para"/> [question: MultipleChoiceQuestion, answer )"
                           R"(<answer source="para"/>])"));
    EXPECT_TRUE(support::wasLogged(R"(Unable to bind a recorder button to <span class="recorder-button"/>)"));
    // The exercise has a header as well as a body, so a search that went beyond a view's own
    // section would log the same button twice.
    EXPECT_EQ(support::loggedLines().filter("recorder button").size(), 1) << "by its own section only";
}

} // namespace
} // namespace lumio
