/*
 * Plays a learner who answers exercises in the running application by tapping, typing and
 * dragging, and checks what is shown, marked and sent to the server. A test opens an exercise,
 * acts on nodes by their ids, lets the application settle and then reads contents, icons and
 * scores. mark() gives the counts of right, wrong and missed answers. Four fixtures bring pages of
 * their own: one with all six question types, one for dragging, and two for gaps whose text fields
 * are made on demand. The order of the steps matters, since first answers count and a page that
 * shows its answers ignores input.
 */
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/LumioApplication.h"
#include "framework/lumio/view/exercise/ExerciseView.h"
#include "framework/lumio/view/xhtmlexercise/components/XHTMLExerciseView.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "framework/textLayout/components/GapField.h"
#include "framework/textLayout/components/XHTMLRichText.h"
#include "framework/textLayout/rendering/RenderFlow.h"
#include "platform/base/AtOnce.h"
#include "tests/journeys/exercise/ExerciseTest.h"

#include <QFontMetricsF>
#include <QTest>

namespace lumio {
namespace {

using namespace testing;
using Pointer = support::Driver::Pointer;

// With this setting the ticks and crosses wait for the Marking button; without it they follow the
// answer at once.
constexpr char DELAYED[] = "<settings><param name='delayedMarking'/></settings>";

// The source attributes name ids of elements in the page, and value holds the text to be typed. A
// question can list wrong answers as well, such as no and down.
constexpr char SIX_QUESTIONS[] = R"(<questions>
    <MultipleChoiceQuestion><answer source="yes" correct="true"/><answer source="no"/></MultipleChoiceQuestion>
    <TargetSpottingQuestion><answer source="target" correct="true"/></TargetSpottingQuestion>
    <GapFillQuestion source="gap"><answer value="cat" correct="true"/></GapFillQuestion>
    <ErrorCorrectionQuestion source="error"><answer value="went" correct="true"/></ErrorCorrectionQuestion>
    <DropDownQuestion source="list"><answer source="up" correct="true"/><answer source="down"/></DropDownQuestion>
    <DragQuestion source="drop"><answer source="bee" correct="true"/></DragQuestion>
    </questions>)";
constexpr char WORDS[] = R"(<section id="noscroll"><span id="bee" class="word" draggable="true">bee</span>
    <span id="ant" class="word" draggable="true">ant</span></section>)";
constexpr char SIX_PLACES[] = R"(<section id="body">
    <p class="options"><span id="yes">Yes</span><tab/><span id="no">No</span></p>
    <p class="question">Find&#160;<span id="target">this</span></p>
    <p class="question"><input id="gap"/></p>
    <p class="question">She&#160;<input id="error" value="goed"/></p>
    </section><section id="readingText">
    <p class="question"><select id="list"><option id="up">up</option><option id="down">down</option></select></p>
    <p class="question"><input id="drop" type="droptarget"/></p>
    </section>)";

struct SixTypes : ExerciseTest, WithParamInterface<std::tuple<Pointer, bool>> {
    const bool isDelayed = std::get<1>(GetParam());

    SixTypes()
    {
        pointer = std::get<0>(GetParam());
        // The feedback starts at 0%, so even a learner without a right answer has a result to
        // open; the braces in the note are replaced by the score.
        openOwn(QString("<settings>%1<feedback><feedback source='result' min='0%'/></feedback></settings>")
                        .arg(isDelayed ? "<param name='delayedMarking'/>" : "") +
                    SIX_QUESTIONS,
                QString(WORDS) + SIX_PLACES + "<div id='result'><p>You scored {{=yourScore}}%.</p></div>");
    }

    // Gives a wrong answer to five questions and leaves the target untouched, which makes 0/5/1
    // when marked. The text gap is submitted by leaving it with Tab, the correction by entering
    // it.
    void answerWrongly()
    {
        tapNode("no");
        fill("gap", "cats");
        key(Qt::Key_Tab);
        // Tab must not open the word to be corrected. It becomes a gap when it is tapped, and then
        // starts from the word as written.
        EXPECT_FALSE(sees("error"));
        tapNode("error");
        EXPECT_EQ(shownIn("error"), "goed");
        enter("error", "goes");
        choose("list", "down");
        dragNode("ant", "drop");
    }

    /// A tick, a cross or a dot for each place.
    QString icons() const
    {
        // An unknown icon name becomes a question mark, so that it fails the comparison instead of
        // passing for no icon.
        QString icons;
        for (const char* id : {"yes", "no", "target", "gap", "error", "list", "drop"})
            icons += QMap<QString, QString>{{"", "."}, {"correct", "v"}, {"incorrect", "x"}}.value(iconAt(id),
                                                                                                   "?");
        return icons;
    }
    QStringList contents() const
    {
        return {shownIn("gap"), shownIn("error"), shownIn("list"), shownIn("drop")};
    }
};

TEST_P(SixTypes, AreAnsweredMarkedAndTriedAgainForOneScore)
{
    answerWrongly();
    EXPECT_TRUE(hasClass("no", "selected"));
    // In the order of the ids, .x.xxxx stands for wrong at no, gap, error, list and drop. The two
    // dots are yes and target, which were not chosen.
    EXPECT_EQ(icons(), isDelayed ? "......." : ".x.xxxx");
    EXPECT_EQ(mark(), "0/5/1");
    EXPECT_EQ(icons(), ".x.xxxx");
    EXPECT_FALSE(sees("secondTimeShownLabel"));

    // Trying again removes the marks but keeps the words, so the second attempt edits the first:
    // new answers at yes, list and drop replace the old ones.
    tapAndSettle("tryAgainButton");
    EXPECT_EQ(icons(), ".......");
    EXPECT_THAT(contents(), ElementsAre("cats", "goes", "down", "ant"));
    fill("error", "went");
    tapNode("yes");
    EXPECT_EQ(iconAt("error"), isDelayed ? "" : "correct") << "a tap outside a gap submits it";
    tapNode("target");
    choose("list", "up");
    dragNode("bee", "drop");
    // This gap is left open, so its place is still a dot in the next check. The space and the
    // capitals do not make it wrong, and marking puts the model's own spelling in their place.
    fill("gap", " CAT");
    EXPECT_EQ(icons(), isDelayed ? "......." : "v.v.vvv");

    EXPECT_EQ(mark(), "6/0/0") << "the Marking button submits the gap that is being typed in";
    EXPECT_EQ(icons(), "v.vvvvv");
    EXPECT_EQ(textOf("overallScore"), "100%");
    EXPECT_EQ(shownIn("gap"), "cat");
    EXPECT_TRUE(sees("secondTimeShownLabel"));
    // The second marking, although perfect, sends nothing: the one score written is that of the
    // first attempt.
    EXPECT_THAT(scores(), ElementsAre("52.1000.1300.1301 0/5/1"));
}

TEST_P(SixTypes, ShowTheirAnswersAndStayLocked)
{
    answerWrongly();
    mark();
    tapAndSettle("seeAnswersButton");
    EXPECT_THAT(contents(), ElementsAre("cat", "went", "up", "bee"));
    EXPECT_EQ(icons(), ".......");
    EXPECT_TRUE(hasClass("yes", "correct") && hasClass("target", "correct"));
    EXPECT_FALSE(hasClass("no", "incorrect"));

    // One try for each way of changing an answer used above: choosing, opening the list, typing
    // and dropping a word, and then dragging one out.
    tapNode("yes");
    tapNode("list");
    tapNode("gap");
    type("s");
    dragNode("ant", "drop");
    dragNode("drop", "no");
    EXPECT_FALSE(hasClass("yes", "selected") || sees("spinnerList"));
    EXPECT_THAT(contents(), ElementsAre("cat", "went", "up", "bee"));

    tapAndSettle("feedbackButton");
    // The score is the learner's own, although the page now shows the right answers.
    EXPECT_EQ(noteText(), "You scored 0%.");
    key(Qt::Key_Escape);
    tapAndSettle("forwardButton");
    EXPECT_EQ(selectedId(), "1302");
    EXPECT_THAT(scores(), ElementsAre("52.1000.1300.1301 0/5/1"));
}

INSTANTIATE_TEST_SUITE_P(Ways, SixTypes, Combine(Values(Pointer::Touch, Pointer::Mouse), Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == Pointer::Touch ? "Touch"
                                                                                          : "Mouse") +
                                    (std::get<1>(info.param) ? "Delayed" : "Immediate");
                         });

struct Dragging : ExerciseTest, WithParamInterface<Pointer> {
    /// The words and both gaps lie in a page that is long enough to scroll.
    void openPage(const QString& settings)
    {
        pointer = GetParam();
        openOwn(settings + R"(<questions>
                    <DragQuestion source="a"><answer source="bee" correct="true"/></DragQuestion>
                    <DragQuestion source="b"><answer source="ant" correct="true"/></DragQuestion></questions>)",
                R"(<section id="body"><p class="question"><input id="a" type="droptarget"/></p>
                    <p class="question"><input id="b" type="droptarget"/></p><p class="question" id="blank">Text</p>
                    <p><span id="bee" class="word" draggable="true">bee</span>
                    <span id="ant" class="word" draggable="true">ant</span></p>)" +
                    QString("<p>More text</p>").repeated(40) + "</section>");
    }
    // Writes both gaps and then the words that are used up: ant|bee -bee -ant has ant in a, bee in
    // b and neither left to drag.
    QString state() const
    {
        return shownIn("a") + "|" + shownIn("b") + (hasClass("bee", "used") ? " -bee" : "") +
               (hasClass("ant", "used") ? " -ant" : "");
    }
    qreal scrolled() const { return item("bodyGroup").property("contentY").toReal(); }
};

TEST_P(Dragging, CarriesWordsIntoBetweenAndOutOfGapsWhileThePageHoldsStill)
{
    openPage(DELAYED);
    // Each move starts from the state the one before it left. A word dropped on blank text goes
    // back, a word dropped on its own gap stays, and a word moved onto a filled gap frees the one
    // that was there: b to a turns ant|bee into bee|.
    const struct {
        const char* from;
        const char* to;
        const char* state;
    } moves[] = {{"bee", "blank", "|"},      {"ant", "a", "ant| -ant"},
                 {"a", "a", "ant| -ant"},    {"bee", "b", "ant|bee -bee -ant"},
                 {"b", "a", "bee| -bee"},    {"ant", "b", "bee|ant -bee -ant"},
                 {"b", "blank", "bee| -bee"}};
    for (const auto& move : moves) {
        dragNode(move.from, move.to);
        EXPECT_EQ(state(), move.state) << move.from << " to " << move.to;
        EXPECT_EQ(scrolled(), 0);
        EXPECT_FALSE(sees("dragImage"));
    }

    dragNode("bee", "b");
    EXPECT_EQ(state(), "bee| -bee") << "a used word cannot be picked up";
    EXPECT_GT(scrolled(), 0) << "so the page scrolls instead";
    // The page may still be moving after the drag, so it comes to rest before it is marked. Gap a
    // has its right word and b is empty.
    settle();
    EXPECT_EQ(mark(), "1/0/1");
}

TEST_P(Dragging, GivesThePageBackTheScrollingThatItHad)
{
    openPage(DELAYED);
    QQuickItem& page = item("bodyGroup");
    // Both values are tried, since a drag that simply switched scrolling on at its end would pass
    // with true alone.
    for (const bool interactive : {false, true}) {
        page.setProperty("interactive", interactive);
        dragNode("bee", "a");
        EXPECT_EQ(page.property("interactive").toBool(), interactive) << "after a drag from the text";
        dragNode("a", "blank");
        EXPECT_EQ(page.property("interactive").toBool(), interactive) << "after a drag out of a gap";
    }
}

TEST_P(Dragging, MayUseAWordTwiceAndTakesTheIconAwayWithTheWord)
{
    // Marking is immediate here. Gap b wants ant, so bee is wrong there, and since the first drop
    // counts, the right word that follows still gets a cross and leaves the score at 1/1/0.
    openPage("<settings><param name='allowMultipleDrags'/></settings>");
    dragNode("bee", "a");
    dragNode("bee", "b");
    EXPECT_EQ(state(), "bee|bee");
    EXPECT_EQ(iconAt("b"), "incorrect");

    dragNode("b", "blank");
    EXPECT_EQ(iconAt("b"), "");
    dragNode("ant", "b");
    EXPECT_EQ(iconAt("b"), "incorrect") << "the first drop counts";
    EXPECT_EQ(mark(), "1/1/0");
    EXPECT_EQ(iconAt("b"), "incorrect") << "and a later one earns no tick";
}

INSTANTIATE_TEST_SUITE_P(Ways, Dragging, Values(Pointer::Touch, Pointer::Mouse),
                         [](const auto& info) { return info.param == Pointer::Touch ? "Touch" : "Mouse"; });

using Answering = ExerciseTest;

TEST_F(Answering, UnderImmediateMarkingAGapShowsTheMarkOfTheAnswerThatCounts)
{
    openPlain("gap-fill");
    // A second answer in the same gap is shown, while the icon stays with the first, whether that
    // was right or wrong. One right first answer out of three gives 1/2/0.
    const struct {
        const char* gap;
        const char* typed;
        const char* icon;
    } answers[] = {{"g1", "dog", "incorrect"}, {"g1", "cat", "incorrect"}, {"g3", "car", "correct"},
                   {"g3", "bus", "correct"},   {"g2", "in", "incorrect"},  {"g2", "between", "incorrect"}};
    for (const auto& answer : answers) {
        enter(answer.gap, answer.typed);
        EXPECT_EQ(shownIn(answer.gap), answer.typed);
        EXPECT_EQ(iconAt(answer.gap), answer.icon) << answer.typed << ": the first answer counts";
    }
    EXPECT_EQ(mark(), "1/2/0");
}

/// The point between the first `letters` letters of a gap's word and the rest.
QPointF caretPoint(const QQuickItem& gap, const QString& letters)
{
    // The cast is valid for gap items alone. The letters must be the start of the gap's word and
    // are measured in its own font, so that the tap falls at a letter boundary whatever the font's
    // widths.
    const auto& field = static_cast<const textLayout::GapField&>(gap);
    const qreal x = field.textInset() + QFontMetricsF(field.letterFont()).horizontalAdvance(letters);
    return field.mapToScene({x, field.height() / 2});
}

/// Two typed gaps with words in them, and a drop target, under delayed marking, so that nothing but the
/// learner changes them.
struct LightGaps : ExerciseTest {
    LightGaps()
    {
        openOwn(QString(DELAYED) + R"(<questions>
                    <GapFillQuestion source="a"><answer value="cat" correct="true"/></GapFillQuestion>
                    <GapFillQuestion source="b"><answer value="dog" correct="true"/></GapFillQuestion>
                    <DragQuestion source="drop"><answer source="bee" correct="true"/></DragQuestion></questions>)",
                QString(WORDS) + R"(<section id="body"><p class="question">The <input id="a" value="kitten"/>
                    and the <input id="b" value="puppy"/> met a <input id="drop" type="droptarget"/>.</p>
                    </section>)");
    }

    QRect inWindow(const QString& gap) const
    {
        // Rounded outwards to whole pixels, so that the cut from a picture holds the complete
        // border.
        return item(gap).mapRectToScene(item(gap).boundingRect()).toAlignedRect();
    }
    QPointF caretPoint(const QString& gap, const QString& letters) const
    {
        // Qualified because this member hides the function of the same name.
        return lumio::caretPoint(item(gap), letters);
    }
};

TEST_F(LightGaps, AGapMakesItsTextFieldWhenItIsTappedAndTakesTheTypingWhereItWasTapped)
{
    for (const char* gap : {"a", "b", "drop"})
        EXPECT_FALSE(sees(QString(gap) + "/textDisplay")) << gap << " has a field before it is used";
    EXPECT_EQ(shownIn("a") + " " + shownIn("b"), "kitten puppy");

    // The caret has to land after kit: X then gives kitXten, where a field that opened with its
    // caret at the end would give kittenX.
    tapAt(caretPoint("a", "kit"));
    ASSERT_TRUE(sees("a/textDisplay"));
    EXPECT_TRUE(item("a/textDisplay").hasActiveFocus());
    EXPECT_FALSE(sees("b/textDisplay"));
    type("X");
    EXPECT_EQ(shownIn("a"), "kitXten");

    // The next gap is tapped while the first still has the keyboard.
    tapAt(caretPoint("b", "pup"));
    EXPECT_TRUE(item("b/textDisplay").hasActiveFocus());
    type("Y");
    key(Qt::Key_Return);
    EXPECT_EQ(shownIn("a") + " " + shownIn("b"), "kitXten pupYpy");
    EXPECT_FALSE(sees("drop/textDisplay")) << "a drop target is never typed in";
    EXPECT_EQ(mark(), "0/2/1");
}

TEST_F(LightGaps, AGapLooksTheSameBeforeItsFieldIsMadeAndAfterItIsLeft)
{
    // Taken before the gap has a field. The last picture is taken when the field exists but has
    // lost the keyboard, and has to match this one pixel for pixel.
    const QImage before = screenshot("gaps-before-typing").copy(inWindow("a"));
    tap("a");
    EXPECT_NE(screenshot("gaps-typing").copy(inWindow("a")), before) << "a gap that has the keyboard is lit";
    key(Qt::Key_Return);
    ASSERT_TRUE(sees("a/textDisplay"));
    EXPECT_EQ(screenshot("gaps-after-typing").copy(inWindow("a")), before);
}

/// Every press looks at each visible, enabled item on its way to the one that takes it, except inside one
/// that clips and does not hold it; a long exercise holds dozens of gaps.
TEST_F(LightGaps, APressLooksOnlyAtTheGapsAndThoseOfTheirPartsThatTakeInputOrAreRead)
{
    // A point in the line of gap a, 4 to its left, so it lies on the text and in none of the gaps.
    const QPointF onText = item("a").mapToScene({-4, item("a").height() / 2});
    QList<const QQuickItem*> path;
    const std::function<void(const QQuickItem&)> walk = [&](const QQuickItem& at) {
        path.append(&at);
        // A clipping item that does not hold the point is counted itself, but its children are
        // skipped.
        if (at.clip() && !at.contains(at.mapFromScene(onText)))
            return;
        for (const QQuickItem* child : at.childItems()) {
            if (child->isVisible() && child->isEnabled())
                walk(*child);
        }
    };
    walk(*stage().contentItem());
    for (const char* name : {"a", "b", "drop"}) {
        const auto& gap = static_cast<const textLayout::GapField&>(item(name));
        QStringList parts;
        for (const QQuickItem* part : path) {
            if (gap.isAncestorOf(part))
                parts.append(part == gap.skin() ? "skin" : part->objectName());
        }
        // Two parts for each gap and no more: a further part that is visible and enabled would be
        // looked at on each press and would lengthen this list.
        EXPECT_THAT(parts, ElementsAre("skin", "gapLetters")) << name;
    }

    // Its border still takes a press for the gap.
    tapAt(item("a").mapToScene({1, item("a").height() / 2}));
    ASSERT_TRUE(sees("a/textDisplay"));
    EXPECT_TRUE(item("a/textDisplay").hasActiveFocus());
}

/// A gap in the first line and one a few screens further down, under delayed marking, watched in every frame.
struct FarGaps : ExerciseTest {
    /// For each gap in the first frame that holds any, whether it had its look in that frame.
    QMap<QString, bool> skinnedInFirstFrame;
    /// The gaps that were in the window in a frame without their look.
    QSet<QString> unseen;

    FarGaps()
    {
        // The window exists once signed in, so it can be watched before the exercise opens;
        // connecting after openOwn would miss the first frame.
        signIn();
        // The signal can come from the render thread while the main thread waits, so a direct call
        // may read the items and sees them just as this frame will draw them. A queued call would
        // see a later state.
        QObject::connect(
            &stage(), &QQuickWindow::beforeSynchronizing, &stage(),
            [this] {
                // Decided before the loop, since the first insertion would otherwise end the first
                // frame for the remaining gaps.
                const bool isFirst = skinnedInFirstFrame.isEmpty();
                for (const textLayout::GapField* gap : views<textLayout::GapField>()) {
                    if (isFirst)
                        skinnedInFirstFrame.insert(gap->objectName(), gap->skin() != nullptr);
                    if (!gap->skin() &&
                        gap->mapRectToScene(gap->boundingRect()).intersects({{}, stage().size()}))
                        unseen.insert(gap->objectName());
                }
            },
            Qt::DirectConnection);
        QString filler;
        for (int paragraph = 0; paragraph < 40; ++paragraph)
            filler += "<p>Many people grow vegetables on the roofs of tall buildings in the city.</p>";
        openOwn(
            QString(DELAYED) + R"(<questions>
                    <GapFillQuestion source="near"><answer value="cat" correct="true"/></GapFillQuestion>
                    <GapFillQuestion source="far"><answer value="dog" correct="true"/></GapFillQuestion>
                    </questions>)",
            R"(<section id="body"><p class="question">The <input id="near" value="kitten"/> sleeps.</p>)" +
                filler + R"(<p class="question">The <input id="far" value="puppy"/> barks.</p></section>)");
    }
};

TEST_F(FarGaps, AGapBelowTheWindowHasItsLookStraightAfterTheFirstFrameAndIsTypedInOnceScrolledTo)
{
    ASSERT_EQ(skinnedInFirstFrame.keys(), QStringList({"far", "near"}));
    EXPECT_FALSE(skinnedInFirstFrame["far"]) << "a gap below the window waits for the first frame";

    // Again from another exercise on the same screen, which shows the gap in the first line at once rather
    // than sliding in.
    send({LXNotifications::SELECTED_NODE_CHANGE, menuNode("1302")});
    settle();
    // Cleared after the other exercise has settled, so that the next frame with gaps belongs to
    // the one reopened. The gap below the window still has no look in that frame, yet has it after
    // settling, before anything scrolls to it.
    skinnedInFirstFrame.clear();
    send({LXNotifications::SELECTED_NODE_CHANGE, menuNode("1301")});
    settle();
    EXPECT_EQ(skinnedInFirstFrame, (QMap<QString, bool>{{"far", false}, {"near", true}}));
    EXPECT_NE(static_cast<textLayout::GapField&>(item("far")).skin(), nullptr);
    EXPECT_EQ(shownIn("near"), "kitten");

    reveal("far");
    screenshot("gap-below-the-window");
    EXPECT_EQ(shownIn("far"), "puppy");
    tapNode("far");
    ASSERT_TRUE(sees("far/textDisplay"));
    EXPECT_TRUE(item("far/textDisplay").hasActiveFocus());
    // The tap put the caret somewhere in the word; End moves it behind the last letter, which
    // makes puppyies. The other gap keeps its given word, which is no answer, and counts as
    // missed.
    key(Qt::Key_End);
    type("ies");
    key(Qt::Key_Return);
    EXPECT_EQ(shownIn("far"), "puppyies");
    EXPECT_EQ(mark(), "0/1/1");
    EXPECT_THAT(unseen, IsEmpty()) << "no frame shows the place of a gap without the gap";
}

// A text long enough to be laid out on several threads at once, with a gap beside a floating picture,
// which that guess misses, and one far below.
TEST_F(Answering, GapsInALongTextLaidOutAtOnceAreTypedInWhereTappedAndMarked)
{
    QString filler;
    for (int paragraph = 0; paragraph < 30; ++paragraph)
        filler += "<p>Many people grow vegetables on the roofs of tall buildings in the city.</p>";
    server.serve("reading/gardens-in-the-sky.xml",
                 (R"(<html><head><link rel="stylesheet" href="../css/exercises.css"/>
                    <style>img.side { float: left; }</style><script id="model" type="application/xml">)" +
                  QString(DELAYED) + R"(<questions>
                    <GapFillQuestion source="near"><answer value="cat" correct="true"/></GapFillQuestion>
                    <GapFillQuestion source="beside"><answer value="owl" correct="true"/></GapFillQuestion>
                    <GapFillQuestion source="far"><answer value="dog" correct="true"/></GapFillQuestion>
                    </questions></script></head><body class="reading"><section id="body">
                    <p class="question">The <input id="near" value="kitten"/> sleeps.</p>
                    <p><img class="side" src="../media/roof-gardens.svg" width="120" height="120"/>A roof.</p>
                    <p class="question">The <input id="beside" value="owlet"/> hoots.</p>)" +
                  filler + R"(<p class="question">The <input id="far" value="puppy"/> barks.</p></section>
                    </body></html>)")
                     .toUtf8());
    open("1301");
    const text::TextFlow& body =
        qobject_cast<textLayout::XHTMLRichText*>(&item("bodyRichText"))->renderFlow()->flow();
    // With one thread nothing is laid out ahead. Otherwise the count is above the 30 filler
    // paragraphs, so at least one paragraph with a gap or the picture was included.
    if (base::atOnceThreads() > 1) {
        EXPECT_GT(body.paragraphsLaidOutAhead(), 30);
    }
    // Both gaps follow the same word, so the distance comes from the picture, which is 120 wide.
    EXPECT_GT(boundsOf("beside").left(), boundsOf("near").left() + 100)
        << "the gap stands beside the picture";
    screenshot("gaps-in-a-long-text");

    tapAt(caretPoint(item("beside"), "owl"));
    ASSERT_TRUE(sees("beside/textDisplay"));
    EXPECT_TRUE(item("beside/textDisplay").hasActiveFocus());
    type("X");
    key(Qt::Key_Return);
    EXPECT_EQ(shownIn("beside"), "owlXet");

    reveal("far");
    tapAt(caretPoint(item("far"), "pup"));
    ASSERT_TRUE(sees("far/textDisplay"));
    type("Y");
    key(Qt::Key_Return);
    EXPECT_EQ(shownIn("far"), "pupYpy");
    EXPECT_EQ(shownIn("near"), "kitten");
    EXPECT_EQ(mark(), "0/2/1");
}

TEST_F(Answering, TheFirstTapOnAWrongWordOpensItForTyping)
{
    openPlain("error-correction");
    tapNode("e1");
    // Nothing is selected or deleted before the typing, yet the gap holds has alone afterwards, so
    // the typing takes the place of the wrong word.
    type("has");
    key(Qt::Key_Return);
    EXPECT_EQ(shownIn("e1"), "has");
    EXPECT_EQ(iconAt("e1"), "correct");
}

TEST_F(Answering, OneAnswerInTwoGapsIsTickedOnceAndTheSecondIsReplaced)
{
    open("2305");
    enter("q1a", "benefits");
    enter("q1b", "benefits");
    // The same answer earns one tick, not two. Showing the answers keeps benefits in the first gap
    // and gives the second the one still unused; the 2 missed belong to the page's other
    // questions.
    EXPECT_EQ(mark(), "1/1/2");
    EXPECT_EQ(iconAt("q1a") + " " + iconAt("q1b"), "correct incorrect");
    tapAndSettle("seeAnswersButton");
    EXPECT_EQ(shownIn("q1a") + " " + shownIn("q1b"), "benefits advantages");
}

TEST_F(Answering, TheViewRemembersThatShownAnswersHadFeedback)
{
    openOwn(R"(<questions><MultipleChoiceQuestion><answer source="yes" correct="true"><feedback source="why"/>
               </answer><answer source="no"/></MultipleChoiceQuestion></questions>)",
            R"(<section id="body"><p><span id="yes">Yes</span><tab/><span id="no">No</span></p></section>
               <div id="why"><p>It is.</p></div>)");
    const auto hasShownFeedback = [this] {
        return views<XHTMLExerciseView>().value(0)->property("atLeastOneSelectedAnswerHasFeedback").toBool();
    };
    // The feedback hangs on the right answer, yes. The learner picks no, so the flag stays false
    // until the right answers are shown.
    tapNode("no");
    EXPECT_EQ(mark(), "0/1/0");
    EXPECT_FALSE(hasShownFeedback()) << "marking shows the learner's answers, not the correct ones";
    tapAndSettle("seeAnswersButton");
    EXPECT_TRUE(hasShownFeedback());
}

TEST_F(Answering, OnTheDesktopGapsAreLinesThatTurnGreyButStayOpaqueOnceMarked)
{
    editConfig("tablet|Android", "browser");
    openOwn(R"(<questions><GapFillQuestion source="gap"><answer value="cat" correct="true"/></GapFillQuestion>
               <DragQuestion source="drop"><answer source="bee" correct="true"/></DragQuestion></questions>)",
            QString(WORDS) + R"(<section id="body"><p class="question"><input id="gap"/></p>
               <p class="question"><input id="drop" type="droptarget"/></p></section>)");
    const auto lineOf = [this](const QString& gap) {
        return item(gap + "/line").property("color").value<QColor>();
    };
    const QColor grey(0x6a, 0x6a, 0x6a);
    for (const char* gap : {"gap", "drop"}) {
        SCOPED_TRACE(gap);
        EXPECT_FALSE(sees(QString(gap) + "/border"));
        EXPECT_NE(lineOf(gap), grey);
    }

    enter("gap", "cat");
    dragNode("bee", "drop");
    EXPECT_EQ(mark(), "2/0/0");
    for (const char* gap : {"gap", "drop"}) {
        SCOPED_TRACE(gap);
        // The grey is in the colour itself. With the opacity at 1 the text in the gap is not faded
        // along with the line.
        EXPECT_EQ(lineOf(gap), grey);
        EXPECT_EQ(item(gap).opacity(), 1);
    }
    EXPECT_EQ(shownIn("gap") + " " + shownIn("drop"), "cat bee");
    screenshot("exercise-desktop-marked-gaps");
}

TEST_F(Answering, ChoicesLookLikeButtonsThatShowWhenTheyArePressedAndChosen)
{
    open("1303");
    const QRectF answer = boundsOf("q1a");
    // Along the middle of the answer, over the room on the left of its text where its shape is drawn.
    const auto shadesBefore = [&](const QString& name) {
        const QImage picture = screenshot(name);
        QList<QColor> shades;
        // Samples about 14 pixels up to the edge of the text. Entries 9 to 12, used below, lie 5
        // to 2 pixels before it, inside the outline.
        for (int x = qRound(answer.left()) - 14; x < answer.left(); ++x)
            shades.append(picture.pixelColor(x, qRound(answer.center().y())));
        return shades;
    };
    const auto isTeal = [](const QColor& shade) { return shade.green() > shade.red() + 40; };
    const auto isFilled = [](const QList<QColor>& shades) {
        // Filled means that no sampled pixel is near white; one light pixel is enough to say no.
        return std::ranges::all_of(shades, [](const QColor& shade) { return shade.lightness() < 240; });
    };

    const QList<QColor> idle = shadesBefore("choice-idle");
    EXPECT_TRUE(std::ranges::any_of(idle, isTeal)) << "an outline in the course's colour";
    EXPECT_FALSE(isFilled(idle.mid(9, 4)));

    press(answer.center());
    const QList<QColor> pressed = shadesBefore("choice-pressed");
    EXPECT_TRUE(isFilled(pressed.mid(9, 4))) << "a pressed answer is shaded";
    release(answer.center());
    settle();
    EXPECT_TRUE(hasClass("q1a", "selected"));
    const QList<QColor> chosen = shadesBefore("choice-chosen");
    EXPECT_TRUE(isFilled(chosen.mid(9, 4))) << "a chosen one is filled";
    // Pressed and chosen are both filled, so their shades have to differ for the choice to show.
    EXPECT_NE(chosen[10], pressed[10]);
}

// A busy window takes the press and the release of a quick click in one turn, before it draws the answer
// pressed.
TEST_F(Answering, AQuickClickChoosesAnAnswerBeforeTheWindowDrawsAgain)
{
    open("1303");
    // Press and release are sent straight after each other, with no frame drawn between them.
    QTest::mouseClick(&stage(), Qt::LeftButton, {}, pointOf("q1a").toPoint());
    flush();
    EXPECT_TRUE(hasClass("q1a", "selected"));
}

// Lines of ordinary spacing have the room for a tick below a word already, so the text underneath stays put.
TEST_F(Answering, TickingAWordLeavesTheTextBelowWhereItWas)
{
    openOwn(
        R"(<questions><TargetSpottingQuestion><answer source="it" correct="true"/></TargetSpottingQuestion>
               </questions>)",
        R"(<section id="body"><p>Find <span id="it">it</span></p><p id="below">and not this</p></section>)");
    const QRectF below = boundsOf("below");
    tapNode("it");
    settle();
    EXPECT_EQ(iconAt("it"), "correct");
    EXPECT_EQ(boundsOf("below"), below);
}

// A tap waits for the text to be laid out before its frame: the choice and its mark are laid out together.
// The tick's skin is made while the learner reads.
TEST_F(Answering, ATapChoosesAndMarksAnAnswerWithOneLayoutAndATickMadeBeforehand)
{
    openOwn(R"(<questions><MultipleChoiceQuestion><answer source="yes" correct="true"/><answer source="no"/>
               </MultipleChoiceQuestion></questions>)",
            R"(<section id="body"><p><span id="yes">Yes</span><tab/><span id="no">No</span></p>
               <p>and a paragraph after them</p></section>)");
    textLayout::RenderFlow& body =
        *qobject_cast<textLayout::XHTMLRichText*>(&item("bodyRichText"))->renderFlow();
    int layouts = 0;
    // Adds 1 for an update of the body's own flow and 0 for that of another one.
    QObject::connect(
        &body, &textLayout::RenderFlow::renderFlowUpdateComplete, &body,
        [&](const textLayout::RenderFlowEvent& event) { layouts += event.textFlow == &body.flow(); });
    QStringList made;
    QObject::connect(&stage(), &ui::Stage::viewAdded, &stage(),
                     [&](ui::SkinnableComponent* view) { made.append(view->styleName()); });
    // Gives the application the idle time in which the icon's skin is made ahead; a skin made
    // during the tap would show up in the list of views added.
    settle();
    for (const auto& [id, icon] : {std::pair("no", "incorrect"), {"yes", "correct"}}) {
        layouts = 0;
        made.clear();
        QTest::mouseClick(&stage(), Qt::LeftButton, {}, pointOf(id).toPoint());
        // Checked straight after the click, before settling, so the layout has happened within the
        // tap, and choosing and marking did not cause one each.
        EXPECT_EQ(layouts, 1) << id;
        EXPECT_FALSE(std::ranges::any_of(made, [](const QString& style) { return style.endsWith("Icon"); }))
            << id << ": " << made.join(", ").toStdString();
        settle();
        EXPECT_TRUE(hasClass(id, "selected")) << id;
        EXPECT_EQ(iconAt(id), icon);
    }
    EXPECT_FALSE(hasClass("no", "selected"));
    EXPECT_EQ(iconAt("no"), "");
}

TEST_F(Answering, TapsOnOtherTextAreMistakesUntilMarking)
{
    openOwn(R"(<settings><param name="incorrectClickSection" value="body"/></settings><questions>
               <TargetSpottingQuestion><answer source="it" correct="true"/></TargetSpottingQuestion></questions>)",
            R"(<header><p id="rubric">Find it</p></header>
               <section id="body"><p><span id="other">Not this</span><tab/><span id="it">it</span></p></section>)");
    // None of these three taps is a mistake: the rubric lies outside the section named in the
    // settings, the second is the answer, and the last falls on empty room 300 to the right of it.
    tapNode("rubric");
    tapNode("it");
    tapAt(pointOf("it") + QPointF(300, 0));
    EXPECT_FALSE(sees("incorrectClickIcon"));
    tapNode("other");
    advance(1s);
    EXPECT_EQ(item("incorrectClickIcon").opacity(), 1);
    advance(2s);
    EXPECT_FALSE(sees("incorrectClickIcon"));
    // The answer is right and the one stray tap counts as wrong, although there is a single
    // question.
    EXPECT_EQ(mark(), "1/1/0");

    tapAndSettle("seeAnswersButton");
    tapNode("other");
    EXPECT_FALSE(sees("incorrectClickIcon"));
}

TEST_F(Answering, TheTimerCountsTheGapThatIsBeingTypedIn)
{
    openOwn("<settings><param name='autoMarkTimeout' value='30'/></settings>" + QString(SIX_QUESTIONS),
            QString(WORDS) + SIX_PLACES);
    // Typed but not submitted: the timer has to take the gap in before it marks, or the score
    // would be 0/0/6.
    fill("gap", "cat");
    advance(30s);
    EXPECT_THAT(scores(), ElementsAre("52.1000.1300.1301 1/0/5"));
    EXPECT_EQ(server.calls("writeScore")[0].argument(3)["duration"].toString(), "30");
}

TEST_F(Answering, RepaintingOnlyWhatAnAnswerChangedLeavesNothingStale)
{
    open("3303");
    for (const char* id : {"q1b", "q3a", "q1a", "q4c"})
        tapNode(id);
    const QImage answered = screenshot("selections");

    // Changing the size and back forces a full repaint. It has to equal the picture in which the
    // answers were painted piece by piece.
    resize(1000, 768);
    resize(1024, 768);
    EXPECT_TRUE(stage().grabWindow() == answered);
}

TEST_F(Answering, AGapUnderTheKeyboardScrollsIntoView)
{
    const QString text = QString("<p>Text</p>").repeated(30);
    openOwn(
        "<questions><GapFillQuestion source='gap'><answer value='winds' correct='true'/></GapFillQuestion>"
        "</questions>",
        "<section id='body'>" + text + "<p class='question'>High <input id='gap'/></p>" + text +
            "</section>");
    // A page 600 high whose gap ends 500 down, and a keyboard 300 high.
    QQuickItem& page = item("bodyGroup");
    QQuickItem& gap = item("gap");
    const auto bottomOfGap = [&] { return gap.mapToItem(&page, {0, gap.height()}).y(); };
    page.setHeight(600);
    // Scrolls by the difference, so that the gap ends 500 down whatever the text above it
    // measures.
    page.setProperty("contentY", page.property("contentY").toReal() + bottomOfGap() - 500);
    ASSERT_EQ(bottomOfGap(), 500);
    const qreal before = page.property("contentY").toReal();

    tap(gap);
    device.keyboard.cover({0, 468, 1024, 300});
    EXPECT_EQ(page.property("bottomMargin"), 300);
    // The keyboard leaves 300 of the page's 600. The gap moves from 500 up to 250, which keeps 50
    // free below it.
    EXPECT_EQ(page.property("contentY").toReal() - before, 250);

    // The room is made as the keyboard opens, and not again while it stays.
    device.keyboard.cover({0, 418, 1024, 350});
    EXPECT_EQ(page.property("bottomMargin"), 300);
    EXPECT_EQ(page.property("contentY").toReal() - before, 250);

    type("winds");
    key(Qt::Key_Return);
    device.keyboard.cover({});
    settle();
    EXPECT_EQ(page.property("bottomMargin"), 0);
}

TEST_F(Answering, OnAnIPadTheKeyboardOnlyMakesRoomToScroll)
{
    device.runtime.version = "IOS 17,0,0,0";
    open("1301");
    tap("q5");
    device.keyboard.cover({0, 400, 1024, 368});
    // Half the window less 80 is 304, not the 368 of the keyboard, and the page is not scrolled.
    EXPECT_EQ(item("bodyGroup").property("bottomMargin"), 768 / 2 - 80);
    EXPECT_EQ(item("bodyGroup").property("contentY"), 0);

    // Ending the application in the middle of typing is harmless.
    quit();
}

TEST_F(Answering, OnAnIPadATimedExerciseLetsTheKeyboardShrinkTheScreenUntilTheNextPass)
{
    for (const auto& [version, resizes] : {std::pair("AND 13,0,0,0", false), {"IOS 17,0,0,0", true}}) {
        device.runtime.version = version;
        // Started afresh so that the version set above is in force from the beginning; the
        // keyboard is already up when the timed exercise opens.
        launch();
        device.keyboard.cover({0, 468, 1024, 300});
        openOwn("<settings><param name='timerTotalTime' value='120,180'/></settings>" +
                    QString(SIX_QUESTIONS),
                SIX_PLACES);
        EXPECT_EQ(stage().resizesForSoftKeyboard(), resizes) << version;
        EXPECT_EQ(view<LumioApplication>()->height(), resizes ? 468 : 768) << version;

        // Brings on the next pass over the view's properties, which ends the shrinking from 768 to
        // 468: the application has its full height again on both systems.
        view<ExerciseView>()->invalidateProperties();
        flush();
        EXPECT_FALSE(stage().resizesForSoftKeyboard()) << version;
        EXPECT_EQ(view<LumioApplication>()->height(), 768) << version;
    }
}

} // namespace
} // namespace lumio
