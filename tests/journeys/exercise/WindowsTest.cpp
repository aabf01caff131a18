/*
 * Checks what opens on top of an exercise or the menu: feedback windows, bubbles, hints, pop-ups,
 * enlarged pictures and warnings. A test opens a sample exercise, or hands openOwn() questions, a
 * body and sometimes styles of its own, then acts as a learner and reads the title, the note and
 * the window's styles. Where a test needs no learner's gesture, it sends the notification itself.
 * An empty noteText() stands for no note on the screen, which many tests rely on after closing
 * one.
 */
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/vo/ExerciseRequests.h"
#include "framework/lumio/vo/Href.h"
#include "platform/ui/RemotePicture.h"
#include "platform/ui/TitleWindow.h"
#include "tests/journeys/exercise/ExerciseTest.h"

namespace lumio {
namespace {

using namespace testing;

struct Windows : ExerciseTest {
    QString title() const { return textOf("feedbackTitleWindow/titleDisplay"); }
    // Needs a title window on the screen, and the reference is good only while that window exists.
    ui::TitleWindow& window() const { return *view<ui::TitleWindow>(); }
    // The wait lets feedback that comes with a delay appear; tapNode() alone is for tests that
    // watch the time between.
    void tapNodeAndSettle(const QString& id)
    {
        tapNode(id);
        settle();
    }
};

TEST_F(Windows, OneWindowFollowsTheAnswersAndKeepsItsPlace)
{
    open("3301");
    tapNodeAndSettle("q1a");
    EXPECT_EQ(title(), "Not quite");
    EXPECT_THAT(noteText().toStdString(), HasSubstr("too short"));
    EXPECT_EQ(window().styles()["popUpBarColor"], QColor("#BE2A2A"));
    screenshot("feedback");

    drag(centreOf(item("feedbackTitleWindow/moveArea")), {1020, 2});
    // The pointer goes nearly to the top right corner, but the window stops at the edge of the
    // screen, 1024 wide. A window 400 wide would come to rest at x 624.
    const QPointF corner(1024 - window().width(), 0);
    EXPECT_EQ(window().position(), corner);

    // The second answer must reuse the window: still one, still in its corner, with only title and
    // colour changed.
    tapNodeAndSettle("q2a");
    EXPECT_EQ(views<ui::TitleWindow>().size(), 1);
    EXPECT_EQ(window().position(), corner);
    EXPECT_EQ(title(), "That’s right");
    EXPECT_EQ(window().styles()["popUpBarColor"], QColor("#17753F"));

    key(Qt::Key_Escape);
    EXPECT_EQ(noteText(), "");
}

TEST_F(Windows, TheTitleBarKeepsItsColoursWhereTheDocumentGivesNone)
{
    openOwn(R"(<questions><MultipleChoiceQuestion>
               <answer source="wrong" correct="false"><feedback source="why"/></answer>
               <answer source="right" correct="true"><feedback source="why"/></answer>
               </MultipleChoiceQuestion></questions>)",
            R"(<section id="body"><p><span id="wrong">Wrong</span> <span id="right">Right</span></p></section>
               <div id="why"><p>Because.</p></div>)",
            ".titlebar.incorrect { opacity: 0.8; }"
            ".titlebar.correct { background-color: #000000; color: transparent !important; opacity: 0; }");
    tapNodeAndSettle("wrong");
    tapNodeAndSettle("right");
    EXPECT_EQ(title(), "That’s right");
    // The rule for a wrong answer gives only an opacity, so red and white stay. The rule for a
    // right one gives black, transparent and 0, which all count as giving nothing, so the bar
    // keeps red, white and 0.8 from before.
    EXPECT_EQ(window().styles()["popUpBarColor"], QColor("#BE2A2A"));
    EXPECT_EQ(window().styles()["popUpBarTextColor"], QColor("#FFFFFF"));
    EXPECT_EQ(window().styles()["popUpBarAlpha"], 0.8);
}

/// WCAG's contrast ratio.
double contrast(const QColor& first, const QColor& second)
{
    // Undoes the screen's gamma for each channel and then weighs the channels by how bright they
    // look. Transparency plays no part.
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double c) {
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double one = luminance(first);
    const double other = luminance(second);
    // The lighter colour always goes on top, so the order of the arguments is free. White on black
    // gives 1.05 / 0.05, which is 21, and equal colours give 1.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

TEST_F(Windows, TheTitleBarStaysReadableInTheColoursOfTheDocument)
{
    // Its own style sheet asks for red on navy, and for green on green once an answer is right.
    openPlain("multiple-choice");
    for (const QString answer : {"m1a", "m1b"}) {
        tapNodeAndSettle(answer);
        const QColor bar = item("feedbackTitleWindow/tbFill").property("color").value<QColor>();
        // Without this, dark letters on a bar left white would pass the contrast checks below.
        EXPECT_NE(bar, QColor(Qt::white)) << "the document's colour paints the bar";
        // WCAG asks for at least 4.5 for text of normal size; the cross of the close button is
        // held to the same.
        EXPECT_GE(contrast(item("feedbackTitleWindow/titleDisplay").property("color").value<QColor>(), bar),
                  4.5);
        EXPECT_GE(
            contrast(item("feedbackTitleWindow/closeButton").property("symbolColor").value<QColor>(), bar),
            4.5);
    }
    screenshot("feedback-plain");
}

TEST_F(Windows, TypedTextAppearsAsTypedAndEnterInAGapKeepsTheWindow)
{
    openOwn(R"(<questions><GapFillQuestion source="gap" unmatchedFeedbackSource="why">
               <answer value="cat" correct="true"/></GapFillQuestion></questions>)",
            R"(<section id="body"><p class="question"><input id="gap"/></p></section>
               <div id="why"><p>{{=yourAnswer}}, not {{=correctAnswer}}{{=other}}</p></div>)");
    // What is typed goes in as plain letters and is not filled in again: a second pass over the
    // note would turn the second case into "cat, not cat". A placeholder with an unknown name
    // stays as it is written.
    for (const QString typed : {"<img src='x'/>&amp;", "{{=correctAnswer}}"}) {
        enter("gap", typed);
        settle();
        EXPECT_EQ(noteText(), typed + ", not cat{{=other}}");
    }
    key(Qt::Key_Return);
    EXPECT_EQ(noteText(), "");

    // There is no settle() before leaving, so the feedback for this answer may still be waiting
    // when the exercise closes.
    fill("gap", "late");
    tapAndSettle("backToMenuButton");
    EXPECT_EQ(noteText(), "") << "feedback does not follow the learner out of the exercise";
}

TEST_F(Windows, MarkedAnswersGiveTheirFeedbackWhenTapped)
{
    open("1301");
    enter("q4", "size");
    choose("q6", "rise");
    dragNode("w-shade", "q3");
    settle();
    // Answers alone open nothing here; only after the marking does a tap bring the feedback.
    EXPECT_EQ(noteText(), "");
    mark();
    tapAndSettle("seeAnswersButton");

    for (const auto& [id, text] : {std::pair{"q4", "Wet soil is heavy"},
                                   {"q6", "costs fall afterwards"},
                                   {"q3", "moths are pollinators"}}) {
        tapNodeAndSettle(id);
        EXPECT_THAT(noteText().toStdString(), HasSubstr(text));
        EXPECT_EQ(title(), "Feedback");
        // Closed each time, so that the next text cannot be read from the window before.
        key(Qt::Key_Escape);
    }
}

TEST_F(Windows, TheButtonRemindsWhenOnlyTheAnswersHaveFeedback)
{
    open("1303");
    // The button is absent until the answers are shown, then it tells the learner where to tap.
    EXPECT_FALSE(sees("feedbackButton"));
    mark();
    tapAndSettle("seeAnswersButton");
    tapAndSettle("feedbackButton");
    EXPECT_EQ(textOf("feedbackWarningText"), "Tap any of the answers to read its feedback.");
}

TEST_F(Windows, ABubbleStandsOverItsAnswerUntilTheNextTap)
{
    open("2304");
    dragNode("w-despite", "q2");
    settle();
    EXPECT_EQ(noteText(), "A contrast, before a noun.");
    // The bubble's middle belongs 40 above the answer, with 5 to spare for rounding and the size
    // of the text.
    const QPointF offset = centreOf(item("smallFeedbackContainer")) - pointOf("q2");
    EXPECT_NEAR(offset.x(), 0, 5);
    EXPECT_NEAR(offset.y(), -40, 5);
    screenshot("bubble");

    // This gap lies near the top, where 40 above it is no longer inside the scrolling text. The
    // bubble of the first answer must also be gone.
    dragNode("w-because", "q1");
    settle();
    EXPECT_EQ(findAll("smallFeedbackContainer").size(), 1);
    screenshot("bubble-top");
    const QQuickItem& bubble = item("smallFeedbackContainer");
    EXPECT_EQ(bubble.mapToScene({}).y(), item("bodyGroup").mapToScene({}).y())
        << "with no room above, the bubble moves down only as far as the top of the scrolling text";
    EXPECT_NEAR(centreOf(bubble).x() - pointOf("q1").x(), 0, 5);
    tapAt({900, 600});
    EXPECT_EQ(noteText(), "");
}

TEST_F(Windows, ABubbleThatWaitsTakesTheLaterAnswerAndKeepsItsTime)
{
    openOwn(R"(<questions>
               <MultipleChoiceQuestion><answer source="one" correct="true"><smallFeedback source="tip1"/></answer>
               </MultipleChoiceQuestion>
               <MultipleChoiceQuestion><answer source="two" correct="true"><smallFeedback source="tip2"/></answer>
               </MultipleChoiceQuestion></questions>)",
            R"(<section id="body"><p><span id="one">One</span></p><p>&#160;</p><p>&#160;</p>
               <p><span id="two">Two</span></p></section>
               <div id="tip1"><p>First</p></div><div id="tip2"><p>Second</p></div>)");
    // The times are the point: 60 and 40 make 100 ms since the first tap but only 40 since the
    // second. Had the second tap started the wait anew, nothing would show yet.
    tapNode("one");
    advance(60ms);
    tapNode("two");
    advance(40ms);
    ASSERT_TRUE(sees("smallFeedbackContainer")) << "shown 100 ms after the first answer";
    EXPECT_EQ(noteText(), "Second");
    EXPECT_NEAR(centreOf(item("smallFeedbackContainer")).y() - pointOf("two").y(), -40, 5);
}

TEST_F(Windows, HintsAndTheDictionaryNeedTheControlKey)
{
    pointer = Pointer::Mouse;
    open("1301");
    tapNodeAndSettle("q5");
    // Sent as the text would send it for a click on a word, here without the key, so neither hint
    // nor dictionary may open.
    send({LXNotifications::WORD_CLICK, "roof"});
    EXPECT_EQ(noteText(), "");

    holdKey(Qt::Key_Control, true);
    tapNodeAndSettle("q5");
    EXPECT_EQ(title(), "Hint");
    EXPECT_EQ(noteText(), "What is stronger far above the street?");
    screenshot("hint");

    send({LXNotifications::WORD_CLICK, "R&D #1"});
    send({LXNotifications::WORD_CLICK, "again"});
    // One address only: "roof" came without the key, and "again" came after a word had already
    // been looked up. The characters that have a meaning in an address must arrive encoded.
    EXPECT_THAT(device.browser.opened,
                ElementsAre("http://dictionary.example.org/results.asp?searchword=R%26D%20%231&dict=L"));
}

TEST_F(Windows, TermsOpenPopUpsAndPicturesOpenOnceAtTwiceTheirSize)
{
    open("1302");
    tapNodeAndSettle("term-skimming");
    EXPECT_EQ(title(), "skimming");
    EXPECT_THAT(noteText().toStdString(), StartsWith("Reading quickly"));

    open("2301");
    // Opening another exercise takes the pop-up of the last one away.
    EXPECT_EQ(noteText(), "");
    const QPointF picture = item("rightNoScrollGroup").mapToScene({300, 100});
    tapAt(picture);
    // The second tap on the same spot must not stack a second window on the first.
    tapAt(picture);
    ASSERT_EQ(findAll("imageWindow").size(), 1);
    EXPECT_TRUE(view<ui::RemotePicture>()->isLoaded());
    EXPECT_EQ(item("enlargedImage").size(), QSizeF(712, 500));
    screenshot("enlarged");

    mark();
    EXPECT_FALSE(sees("imageWindow"));
    // The window opens even for a picture that cannot be fetched, and says so.
    send({LXNotifications::IMAGE_ENLARGE, {server.url("/content/none.png"), qQNaN(), qQNaN()}});
    EXPECT_TRUE(sees("text=The picture could not be loaded."));
}

TEST_F(Windows, EverySectionTakesAnswersOpensPopUpsAndFollowsLinks)
{
    openOwn(R"(<questions>
               <MultipleChoiceQuestion><answer source="top" correct="true"/></MultipleChoiceQuestion>
               <MultipleChoiceQuestion><answer source="side" correct="true"/></MultipleChoiceQuestion>
               </questions><popups><popup click="term" source="gloss" title="Term"/>
               <popup click="top" source="gloss" title="Top"/></popups>)",
            R"(<header><p><span id="top">In the header</span></p></header>
               <section id="body"><p>Read&#160;<a id="link" href="https://www.example.org/news">the news</a></p></section>
               <section id="rightNoScroll"><p><span id="side">At the side</span><tab/>
               <span id="term" class="term">term</span></p></section>
               <div id="gloss"><p>A word of the trade.</p></div>)");
    // This one element is both an answer and the trigger of a pop-up, and both have to work from a
    // single tap in the header.
    tapNodeAndSettle("top");
    EXPECT_TRUE(hasClass("top", "selected")) << "an answer that also opens a pop-up stays an answer";
    EXPECT_EQ(title(), "Top");
    key(Qt::Key_Escape);
    tapNode("side");
    EXPECT_TRUE(hasClass("side", "selected"));
    tapNodeAndSettle("term");
    EXPECT_EQ(title(), "Term");
    EXPECT_EQ(noteText(), "A word of the trade.");
    key(Qt::Key_Escape);

    tapNode("link");
    EXPECT_THAT(device.browser.opened, ElementsAre("https://www.example.org/news"));
    // Both choices still count after the pop-ups and the link, so none of those taps has changed
    // an answer.
    EXPECT_EQ(mark(), "2/0/0");
}

TEST_F(Windows, TheWarningAboutChangesTakesItsOwnTextAndAction)
{
    signIn();
    int calls = 0;
    for (const char* answer : {"noButton", "yesButton"}) {
        send({LXNotifications::WARN_DATA_LOSS,
              {{}, "Discard?", [&] { ++calls; }},
              DataLossWarning::CHANGES_NOT_SAVED});
        EXPECT_EQ(textOf("warningMessage"), "Discard?");
        // In the second round this also proves that the "no" of the first did not run the action.
        // Only the final "yes" brings the count to 1.
        EXPECT_EQ(calls, 0);
        tap(answer);
        EXPECT_FALSE(sees("warningMessage"));
    }
    EXPECT_EQ(calls, 1);
}

TEST_F(Windows, TheWarningTakesItsShareOfTheScreenAndItsAnswersShowWhereThePointerIs)
{
    pointer = Pointer::Mouse;
    signIn();
    resize(1280, 800);
    send({LXNotifications::WARN_DATA_LOSS, {{}, "Discard?", [] {}}, DataLossWarning::CHANGES_NOT_SAVED});
    // Half the width and 45 per cent of the height: 1280 by 800 gives 640 by 360, and below 1024
    // by 768 gives 512 by 345.6.
    EXPECT_EQ(item("warningTitleWindow/contentGroup").childItems().value(0)->size(), QSizeF(640, 360));
    screenshot("warning-1280");

    for (const auto& [answer, icon] : {std::pair{"yesButton", "WarningTick"}, {"noButton", "WarningCross"}}) {
        const QQuickItem& button = item(answer);
        const QQuickItem& fill = item(QString(answer) + "/fill");
        EXPECT_TRUE(sees(QString(answer) + "/" + icon));
        EXPECT_EQ(item(QString(answer) + "/iconDisplay").opacity(), 1);
        moveTo(centreOf(button));
        EXPECT_EQ(item(QString(answer) + "/iconDisplay").opacity(), 0.8);
        // Read while the pointer rests on the button, so the pressed colour is compared with that
        // of hovering and not of rest.
        const QColor over = fill.property("color").value<QColor>();
        press(centreOf(button));
        EXPECT_LT(fill.property("color").value<QColor>().lightness(), over.lightness())
            << "pressed shades darker";
        // Leaving before the release keeps the press from becoming a click, which would close the
        // warning before the other button is tried.
        moveTo({5, 5});
        release({5, 5});
    }
    // Resized with the warning still open, so it has to follow the screen and not just start at
    // the right size.
    resize(1024, 768);
    EXPECT_EQ(item("warningTitleWindow/contentGroup").childItems().value(0)->size(), QSizeF(512, 345.6));
}

TEST_F(Windows, AFrameWithoutABorderCanLeaveAGapAroundItsContents)
{
    signIn();
    send({LXNotifications::WARN_DATA_LOSS, {{}, "Discard?", [] {}}, DataLossWarning::CHANGES_NOT_SAVED});
    // Only an explicit false leaves the gap; no value at all behaves like true.
    for (const auto& [borderVisible, gap] : {std::pair(QVariant(), 0), {true, 0}, {false, 1}}) {
        window().setStyle("borderVisible", borderVisible);
        settle();
        const QQuickItem& background = item("warningTitleWindow/background");
        const QQuickItem& content = item("warningTitleWindow/contentGroup");
        const qreal width = background.parentItem()->width();
        // Compares left, top and width and sets the height to 1 on both sides, so the bottom edge
        // is not checked. With a gap of 1, a frame 400 wide leaves a background at 1, 1 that is
        // 398 wide.
        EXPECT_EQ(QRectF(background.x(), background.y(), background.width(), 1),
                  QRectF(gap, gap, width - 2 * gap, 1));
        EXPECT_EQ(content.mapToItem(background.parentItem(), {content.width(), 0}).x(), width - gap);
        EXPECT_FALSE(sees("warningTitleWindow/border"));
    }
}

TEST_F(Windows, ThePrintPageIsToldWhereTheExerciseLies)
{
    signIn();
    // The request names file and folder separately, and the address opened must carry two values
    // made from them.
    send({LXNotifications::EXERCISE_PRINT, std::make_shared<Href>(Href::EXERCISE, "e.xml", "a/b")});
    EXPECT_THAT(device.browser.opened,
                ElementsAre(server.url("/gateway/services/print.php?u=YS9iL2UueG1s&b=YS9i")));
}

} // namespace
} // namespace lumio
