/*
 * Plays small exercises through a facade and checks what is recorded, counted and announced. The
 * fixture registers the start, stop and typed-answer commands, loads a menu with one exercise, and
 * keeps the notes the facade delivers. start() swaps in a new page, after which the helpers tap an
 * answer through the proxy or type one through a notification. Asking for the counts also marks
 * the exercise, so its place in a test matters: delayed feedback is released by it, and a new try
 * has to begin with unmarkExercise().
 */
#include "framework/lumio/model/ExerciseProxy.h"

#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/controller/ExerciseCommands.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/vo/ExerciseMark.h"
#include "framework/lumio/vo/ExerciseRequests.h"
#include "framework/lumio/vo/Href.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "platform/mvc/Facade.h"
#include "platform/xml/Parser.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/Testing.h"

namespace lumio {
namespace {

using namespace LXNotifications;

// With this setting the answers as they stand at marking are scored; without it, the first one
// given is.
constexpr char DELAYED[] = "<param name='delayedMarking'/>";
// Answer b carries both kinds of feedback, so a test can tell which of them is sent.
constexpr char CHOICE[] = R"(<MultipleChoiceQuestion>
    <answer source="a" correct="true"><feedback source="why"/></answer>
    <answer source="b"><feedback source="why"/><smallFeedback source="tip"/></answer>
    </MultipleChoiceQuestion>)";
// Three words are accepted but they form two groups, since cat and puss share one. Two gaps can
// therefore score 2 at best, and two synonyms together score 1.
constexpr char PETS[] = R"(<GapFillQuestion source="{input}">
    <answer value="cat" correct="true" synonymGroup="cat"/>
    <answer value="puss" correct="true" synonymGroup="cat"/>
    <answer value="dog" correct="true"/>
    </GapFillQuestion>)";

struct ExerciseProxyTest : testing::Test {
    ExerciseProxyTest()
    {
        facade.registerCommand<ExerciseStartCommand>(EXERCISE_START);
        facade.registerCommand<ExerciseStopCommand>(EXERCISE_STOP);
        facade.registerCommand<QuestionStringAnswerCommand>(QUESTION_STRING_ANSWER);
        navigation.setMenuXHTML(std::make_shared<textLayout::XHTML>(
            xml::parse(R"(<html><head><script id="model" type="application/xml"><menu id="1"><course id="2">
                <unit id="3"><exercise id="4" href="e.xml"/></unit></course></menu></script></head></html>)"),
            std::make_shared<Href>(Href::MENU_XHTML, "menu.xml")));
        // Connected last, so nothing from the setup above is recorded.
        QObject::connect(&facade, &mvc::Facade::delivering, [this](const auto& note) { notes.append(note); });
    }

    // The settings and questions are pasted into the page as raw XML, so they have to be well
    // formed. Calling this while an exercise runs stops the earlier one first, which several tests
    // rely on.
    void start(const QString& questions, const QString& settings = {}, const QString& file = "e.xml")
    {
        exercise = std::make_shared<Exercise>(
            xml::parse("<html><head><script id='model' type='application/xml'><settings>" + settings +
                       "</settings><questions>" + questions +
                       "</questions></script></head><body><span id='a'>Yes</span><span id='b'>No</span>"
                       "<input id='g1'/><input id='g2'/></body></html>"),
            std::make_shared<Href>(Href::EXERCISE, file));
        facade.sendNotification({EXERCISE_START, exercise});
    }

    // Looks the proxy up on every call, so no reference is carried from one start() to the next.
    // The pointer is not checked: an exercise must be running.
    static ExerciseProxy& run() { return *ExerciseProxy::current(); }
    // Takes the first question unchecked, so it must not be called after start(""), which has
    // none.
    const std::shared_ptr<Question>& question() const { return exercise->model()->questions().front(); }

    // Index 0 taps the span "a" and any other index the span "b", matching the two answers of
    // CHOICE. A disabled tap stands for one on a locked answer.
    void choose(int index, bool disabled = false)
    {
        run().questionAnswer(question(), question()->answers()[index],
                             exercise->getElementById(index == 0 ? "a" : "b"), disabled, {});
    }
    // Goes through the registered command rather than straight to the proxy, so the matching of
    // typed text is tested along with the recording.
    void type(const QString& gap, const QString& text, const AnswerPlace& place = {})
    {
        facade.sendNotification(
            {QUESTION_STRING_ANSWER,
             {{exercise, question(), exercise->getElementById(gap), false, place}, text}});
    }

    /// "correct/incorrect/missed".
    static QString counts()
    {
        // This call changes state: it marks the exercise as well as returning the figures.
        const auto mark = run().getExerciseMark();
        return QString("%1/%2/%3").arg(mark->correctCount).arg(mark->incorrectCount).arg(mark->missedCount);
    }
    // Writes entries such as "g1=dog correct, g2=dog incorrect": element id, readable answer,
    // marking class, in the order of the map's keys.
    QString describe(const AnswerMap& answers) const
    {
        QStringList entries;
        for (const xml::Node& key : answers.keys()) {
            entries.append(key.attribute("id") + "=" + answers.get(key)->toReadableString(*exercise) + " " +
                           answers.get(key)->markingClass());
        }
        return entries.join(", ");
    }
    // Gathers the bodies of one kind of note in the order of delivery. The list is not cleared by
    // start(), so sizes cover the whole test so far.
    template <class Body>
    QList<Body> sent(mvc::Name<Body> name) const
    {
        QList<Body> bodies;
        for (const mvc::Notification& note : notes) {
            if (note.is(name))
                bodies.append(note.body(name));
        }
        return bodies;
    }
    // Gives "free" if leaving is allowed. A refusal sends a warning, which is then the last note
    // recorded, and its type tells the reason.
    QString leaving()
    {
        return run().attemptToLeaveExercise(EXERCISE_RESTART) ? "free" : notes.last().type();
    }

    support::FakeDevice device;
    // Declared before the facade and so destroyed after it, because the handler connected to the
    // facade appends here.
    QList<mvc::Notification> notes;
    mvc::Facade facade{device};
    LumioProxy& navigation = facade.registerProxy<LumioProxy>();
    std::shared_ptr<Exercise> exercise;
};

TEST_F(ExerciseProxyTest, TheFirstAnswerCountsUnlessMarkingIsDelayed)
{
    // The wrong answer b is tapped before the right one a. Both runs show a as selected, but
    // without delay the score stays with b, 0/1/0, while delayed marking sees a alone, 1/0/0.
    for (const auto& [settings, expected] : {std::pair{"", "0/1/0"}, {DELAYED, "1/0/0"}}) {
        start(CHOICE, settings);
        choose(1);
        choose(0);
        EXPECT_EQ(describe(run().getSelectedAnswerMap(*question())), "a=Yes correct");
        EXPECT_EQ(counts(), expected);
    }

    // Clearing a gap does not take back a first answer that has been scored: cat still counts and
    // the dog group is missed, 1/0/1. With delayed marking nothing is left to score, so both
    // groups are missed.
    for (const auto& [settings, expected] : {std::pair{"", "1/0/1"}, {DELAYED, "0/0/2"}}) {
        start(PETS, settings);
        type("g1", "cat");
        run().questionClear(*question(), exercise->getElementById("g1"), false);
        EXPECT_EQ(counts(), expected);
    }
}

TEST_F(ExerciseProxyTest, MatchesTheWholeTypedText)
{
    // Spaces around the text and its case are ignored unless caseSensitive is set. A tab is not
    // trimmed, a longer word is no match, and characters special to XML come back unchanged.
    const struct {
        const char* settings;
        const char* typed;
        const char* recorded;
    } cases[] = {{"", "  CAT ", "g1=cat correct"},
                 {"", "cats", "g1=cats incorrect"},
                 {"", "cat\t", "g1=cat\t incorrect"},
                 {"", "<\"&>", "g1=<\"&> incorrect"},
                 {"<param name='caseSensitive'/>", "Cat", "g1=Cat incorrect"}};
    for (const auto& each : cases) {
        start(PETS, each.settings);
        type("g1", each.typed);
        EXPECT_EQ(describe(run().getSelectedAnswerMap(*question())), each.recorded);
    }
}

TEST_F(ExerciseProxyTest, UnmatchedTextBorrowsFeedback)
{
    QQuickItem section;
    const AnswerPlace place{QRectF(10, 20, 30, 40), &section};
    // Starts a fresh exercise for each variant and returns the last note, which is whatever typing
    // "cow" led to at the end.
    const auto feedbackFor = [&](const QString& attributes, const QString& children) {
        start("<GapFillQuestion source='g1' " + attributes + "><answer value='cat' correct='true'>" +
              children + "</answer></GapFillQuestion>");
        type("g1", "cow", place);
        return notes.last();
    };
    const QString both = "<feedback source='why' width='300' title='T'/><smallFeedback source='tip'/>";

    // A source named on the question wins over the feedback of its answer.
    EXPECT_EQ(feedbackFor("unmatchedFeedbackSource='other'", both).body(FEEDBACK_SHOW).feedback->source(),
              "other");
    // With no such source, the right answer's feedback is used. It keeps its width but loses its
    // title, and the substitutions name both the expected and the typed word.
    const FeedbackRequest borrowed = feedbackFor("", both).body(FEEDBACK_SHOW);
    EXPECT_EQ(borrowed.feedback->width(), 300);
    EXPECT_EQ(borrowed.feedback->title(), std::nullopt);
    EXPECT_EQ(borrowed.substitutions.value("correctAnswer").text, "cat");
    EXPECT_EQ(borrowed.substitutions.value("yourAnswer").text, "cow");
    EXPECT_EQ(borrowed.place.bounds, place.bounds) << "feedback of an answer knows where the answer is";
    EXPECT_TRUE(feedbackFor("", "<smallFeedback source='tip'/>").is(SMALL_FEEDBACK_SHOW));
    // With no feedback to borrow, the last note is the plain one about the answer.
    EXPECT_TRUE(feedbackFor("", "").is(QUESTION_ANSWERED));
}

TEST_F(ExerciseProxyTest, ARepeatedAnswerCountsAndShowsAsWrongAndIsReplaced)
{
    start(PETS, DELAYED);
    type("g1", "dog");
    type("g2", "dog");
    // The second dog finds its group already taken and counts as wrong. The correct map then lists
    // just g2, with cat, the group that is still open.
    EXPECT_EQ(counts(), "1/1/0");
    EXPECT_EQ(describe(run().getShownAnswerMap(*question())), "g1=dog correct, g2=dog incorrect");
    EXPECT_EQ(describe(run().getCorrectAnswerMap(*question())), "g2=cat correct");

    run().unmarkExercise();
    // Replacing g1 frees the dog group, so the unchanged dog in g2 is now right and both gaps
    // score.
    type("g1", "cat");
    EXPECT_EQ(counts(), "2/0/0");
}

TEST_F(ExerciseProxyTest, SynonymsCountOnceButAreRightAgainInANewTry)
{
    start(PETS, DELAYED);
    type("g1", "cat");
    type("g2", "puss");
    // puss belongs to the group that cat has taken, so it is wrong here although the word is
    // accepted, and dog is offered for g2.
    EXPECT_EQ(counts(), "1/1/0");
    EXPECT_EQ(describe(run().getCorrectAnswerMap(*question())), "g2=dog correct");

    run().unmarkExercise();
    // Once cat is gone, puss is the first of its group and counts.
    type("g1", "dog");
    EXPECT_EQ(counts(), "2/0/0");
}

TEST_F(ExerciseProxyTest, OverwritingShowsTheModelsAnswersWithOneOfEachGroup)
{
    start(PETS, "<param name='overwriteCorrectAnswers'/>");
    type("g1", "dog");
    // dog was right in g1, yet the model's own order is shown over it: cat, then dog. puss is
    // passed over as a second word of the first group.
    EXPECT_EQ(describe(run().getCorrectAnswerMap(*question())), "g1=cat correct, g2=dog correct");
}

TEST_F(ExerciseProxyTest, NoQuestionMissesANegativeNumberAndWrongTapsSurviveANewTry)
{
    start("<GapFillQuestion source='{input}'><answer value='cat' correct='true'/><answer value='x'/>"
          "</GapFillQuestion>");
    type("g1", "cat");
    type("g2", "cow");
    // A tap outside the answers adds one wrong to that of "cow", which makes 2. There are now more
    // attempts than correct answers, and the missed count stops at 0 instead of going below.
    run().questionIncorrectAnswer();
    EXPECT_EQ(counts(), "1/2/0");
    run().unmarkExercise();
    // The earlier tap is still counted after unmarking, so this one brings the wrong answers from
    // 2 to 3.
    run().questionIncorrectAnswer();
    EXPECT_EQ(counts(), "1/3/0");
}

TEST_F(ExerciseProxyTest, DelayedFeedbackWaitsForMarkingAndLockedAnswersRecordNothing)
{
    start(CHOICE, DELAYED);
    choose(0);
    EXPECT_TRUE(sent(FEEDBACK_SHOW).isEmpty());

    // Called for its marking; from here on feedback may show.
    counts();
    // The locked tap on b brings its small feedback, not the large one it also has, and the
    // selection stays at a.
    choose(1, true);
    EXPECT_EQ(sent(SMALL_FEEDBACK_SHOW).size(), 1);
    EXPECT_TRUE(sent(FEEDBACK_SHOW).isEmpty());
    EXPECT_EQ(describe(run().getSelectedAnswerMap(*question())), "a=Yes correct");
}

TEST_F(ExerciseProxyTest, ChoosesFeedbackByScoreAndGuardsLeaving)
{
    // The limits are out of order on purpose. One of two groups right gives 50, which passes the
    // limits of "low" and "half" but not the 51 of "high", and "half" is the closer fit.
    start(PETS, DELAYED + QString("<feedback><feedback source='low' min='10%'/><feedback source='high' "
                                  "min='51%'/><feedback source='half' min='50%'/></feedback>"));
    EXPECT_EQ(leaving(), "free");
    type("g1", "cat");
    EXPECT_EQ(leaving(), "lose_answers");
    // The warning carries the refused request.
    EXPECT_TRUE(sent(WARN_DATA_LOSS).last().held->is(EXERCISE_RESTART));

    counts();
    EXPECT_EQ(leaving(), "feedback_not_seen");
    run().showExerciseFeedback();
    EXPECT_EQ(sent(FEEDBACK_SHOW).last().feedback->source(), "half");
    EXPECT_EQ(sent(FEEDBACK_SHOW).last().substitutions.value("yourScore").text, "50");
    // Set by hand, since nothing in this test displays the feedback; until then leaving is held
    // up.
    run().exerciseFeedbackSeen = true;
    EXPECT_EQ(leaving(), "free");

    run().unmarkExercise();
    EXPECT_EQ(leaving(), "lose_answers");
    // A score of 0 lies below the lowest limit of 10, so no feedback is sent and the total stays
    // at the one from before.
    type("g1", "cow");
    counts();
    run().showExerciseFeedback();
    EXPECT_EQ(sent(FEEDBACK_SHOW).size(), 1);
}

TEST_F(ExerciseProxyTest, TheTimerMarksOnlyAnUnmarkedRunningExercise)
{
    const auto timeout = [](int seconds) {
        return QString("<param name='autoMarkTimeout' value='%1'/>").arg(seconds);
    };
    // Neither of these two may mark during the minute that follows: the 20 second timer has to end
    // with its exercise, and a timeout of 1 has no effect.
    start(CHOICE, timeout(20));
    start(CHOICE, timeout(1));
    device.time.advance(1min);
    start(CHOICE, timeout(30));
    // Marking by hand must keep the 30 second timer from marking again.
    counts();
    device.time.advance(1min);
    start(CHOICE, timeout(30));
    device.time.advance(29s);
    EXPECT_TRUE(sent(MARKING_SHOW).isEmpty());
    device.time.advance(1s);
    EXPECT_EQ(sent(MARKING_SHOW).size(), 1);
}

TEST_F(ExerciseProxyTest, StoppingScoresOnlyWhatMarkingNeverShows)
{
    // An exercise without questions is scored when the next one starts; its 2.5 seconds are
    // written as 3.
    start("");
    device.time.advance(2500ms);
    // This one has marking to show, so stopping it writes no score. That leaves two marks in all.
    start(CHOICE);
    start(CHOICE, "<param name='noMarking'/>");
    choose(0);
    facade.sendNotification(EXERCISE_STOP);

    const auto marks = sent(SCORE_WRITE);
    ASSERT_EQ(marks.size(), 2);
    EXPECT_EQ(marks[0]->duration, 3);
    // The ids of menu, course, unit and exercise, joined by dots.
    EXPECT_EQ(marks[0]->UID, "1.2.3.4");
    EXPECT_TRUE(marks[1]->noMarking);
    // With noMarking the answered question does not enter the totals.
    EXPECT_EQ(marks[1]->totalQuestions(), 0);
}

TEST_F(ExerciseProxyTest, AFileThatIsNotOnTheMenuStopsCleanlyWithoutAScore)
{
    // An exercise without questions would be scored on stopping, but no menu item has this file,
    // so no UID can be made. The failure is logged and must not keep the next exercise from
    // starting.
    start("", "", "unlisted.xml");
    start(CHOICE);
    EXPECT_EQ(navigation.currentExercise(), exercise);
    EXPECT_EQ(sent(EXERCISE_STOPPED).size(), 1);
    EXPECT_TRUE(sent(SCORE_WRITE).isEmpty());
    EXPECT_TRUE(support::wasLogged("Unable to find any Exercise nodes"));
}

} // namespace
} // namespace lumio
