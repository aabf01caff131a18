/*
 * Takes a learner through the practice tests and speaking tests of the courses with taps, drags
 * and steps of virtual time, and checks what the screen, the browser, the sound devices and the
 * server's record then show. A test gets there through openExamPractice() or, with a starting
 * point given beforehand, through startDirectlyAt(). A speaking test passes through
 * runToSpeaking() and then runToReflection(), which follow its cues, its minute of planning and
 * its two minutes of speaking. Page and card numbers count from 0. Loops that open the screen
 * again sign out at the end of each round, since openExamPractice() signs in.
 */
#include "framework/lumio/model/AudioProxy.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/view/timer/TimerComponent.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "platform/audio/SystemMicrophone.h"
#include "tests/support/AppTest.h"
#include "tests/support/Tone.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QStyleHints>

namespace {

class ExamPractice : public support::AppTest {
protected:
    void openExamPractice(const QString& course)
    {
        signIn();
        openCourse(course);
        tap("testZoneViewNavigatorTab");
        settle();
    }
    void startDirectlyAt(const QString& exercise, const QString& course)
    {
        // The parameters are in place before the sign-in, because the start itself has to lead to
        // the page; no tab is tapped on the way.
        device.runtime.parameters["startingPoint"] = "ex:" + exercise;
        device.runtime.parameters["courseID"] = course;
        signIn();
        settle();
    }
    int shownPage() const { return item("pageNumberDisplay").property("selectedIndex").toInt(); }
    // Judged by the request for the file, not by the loudspeaker. A request from an earlier round
    // counts as well, so a test that waits for the same cue again clears the server's record
    // first.
    bool wasSounded(const QString& cue) const { return !server.requests(cue).empty(); }
    /// Lets a cue be fetched, and then be heard to its end.
    void hearCue() { advance(5s); }
    // Leaves the card at the start of speaking, ready for the microphone to be fed: 5 seconds for
    // the first cue, 60 for planning and 5 for the second cue, 70 in all.
    void runToSpeaking(const QString& card)
    {
        tap(card + "/speakingStartButton");
        settle();
        EXPECT_TRUE(sees("planningLabel"));
        hearCue();
        advance(60s);
        hearCue();
    }
    // Needs the state that runToSpeaking() leaves. The microphone is checked before the closing
    // cue is heard, so that the cue cannot become part of the recording.
    void runToReflection()
    {
        advance(120s);
        EXPECT_TRUE(sees("completeLabel"));
        EXPECT_FALSE(device.mic.isCapturing());
        hearCue();
    }
    lumio::AudioProxy& recording() const
    {
        return proxy<lumio::AudioProxy>(lumio::RecorderNotifications::RECORD_PROXY_NAME);
    }
};

} // namespace

TEST_F(ExamPractice, PagesThroughTestsAndOpensThemWithTheirKeys)
{
    openExamPractice("listening");
    screenshot("exam-listening");
    EXPECT_FALSE(item("leftArrowButton").isEnabled());
    tap("rightArrowButton");
    // The arrow leads to page 1 and the drag to the left turns one page more, so page 2 is reached
    // only if both ways of paging work.
    drag(centreOf(item("page1/captionLabel")), centreOf(item("page1/captionLabel")) - QPointF(300, 0));
    settle();
    EXPECT_EQ(shownPage(), 2);
    EXPECT_FALSE(item("rightArrowButton").isEnabled());

    tap("page2/practiceTestButton");
    tap("page2/answerKeyButton");
    EXPECT_EQ(device.browser.opened, QStringList({server.url("/content/tolva/listening/test-3.pdf"),
                                                  server.url("/content/tolva/listening/test-3-key.pdf")}));

    tap("page2/playComponent");
    advance(1s);
    EXPECT_TRUE(wasSounded("listening-test-3.mp3") && device.loudspeaker.isSounding());
    tap("leftArrowButton");
    EXPECT_FALSE(device.loudspeaker.isSounding());
}

TEST_F(ExamPractice, GeneralTrainingEndsItsReadingTestsWithAnOnScreenTestOfItsOwn)
{
    signIn(NEWCOMER, "53");
    openCourse("reading");
    tap("testZoneViewNavigatorTab");
    settle();
    // Four taps lead from page 0 to page 4, and the disabled right arrow then shows that this is
    // the last.
    for (int page = 0; page < 4; ++page)
        tap("rightArrowButton");
    settle();
    EXPECT_EQ(shownPage(), 4);
    EXPECT_FALSE(item("rightArrowButton").isEnabled());
    EXPECT_EQ(textOf("page4/moduleLabel"), "General Training");
    EXPECT_EQ(textOf("page4/captionLabel"), "The leisure centre");
    for (const QString kind : {"question", "key"}) {
        // Pictures arrive from the server on their own time.
        EXPECT_TRUE(support::waitUntil([&] {
            const QList<QQuickItem*> pictures = item("page4").findChildren<QQuickItem*>();
            return std::any_of(pictures.begin(), pictures.end(), [&](const QQuickItem* picture) {
                // The name is built from the kind, as in testpracticequestion_reading5.png. A
                // status of 1 is Image.Ready in Qt Quick, so a picture that is still loading or
                // has failed does not pass.
                return picture->property("source").toString().endsWith("testpractice" + kind +
                                                                       "_reading5.png") &&
                       picture->property("status").toInt() == 1;
            });
        })) << "the "
            << kind.toStdString() << " picture is shown";
    }
    screenshot("exam-general-reading");

    tap("page4/practiceTestButton");
    settle();
    EXPECT_EQ(proxy<lumio::LumioProxy>().currentExercise()->getHeader().child("h1").text(),
              "Practice test: the leisure centre");
}

TEST_F(ExamPractice, TheListFollowsTheFingerAndASmallDragStopsTheSoundAndTheTimer)
{
    for (const Pointer kind : {Pointer::Touch, Pointer::Mouse}) {
        pointer = kind;
        openExamPractice("listening");
        tap("page0/playComponent");
        advance(1s);
        ASSERT_TRUE(device.loudspeaker.isSounding());

        const QQuickItem& list = item("list");
        const qreal rest = list.property("contentX").toReal();
        const QPointF start = centreOf(item("page0/practiceTestButton"));
        // The press lands on a button, so the list has to take the drag over from it, or the
        // release could open the test.
        press(start);
        for (int step = 1; step <= 4; ++step) {
            advance(200ms);
            moveTo(start - QPointF(15 * step, 0));
        }
        // The pointer has gone 4 times 15, which is 60, but a list starts to move only past a drag
        // threshold, so more than 20 is enough here.
        EXPECT_GT(list.property("contentX").toReal(), rest + 20) << "the page moves with the finger";
        // The page is still held at this point: the sound has to stop with the drag itself, not
        // with a turned page.
        EXPECT_FALSE(device.loudspeaker.isSounding());
        release(start - QPointF(60, 0));
        settle();
        EXPECT_TRUE(device.browser.opened.isEmpty()) << "a drag is no tap";
        signOut();

        openExamPractice("reading");
        tap("startButton");
        advance(10s);
        const QPointF caption = centreOf(item("page0/captionLabel"));
        press(caption);
        for (int step = 1; step <= 4; ++step) {
            advance(200ms);
            moveTo(caption - QPointF(15 * step, 0));
        }
        EXPECT_GT(item("list").property("contentX").toReal(), 0) << "the page moves with the finger";
        EXPECT_TRUE(sees("startButton")) << "the timer stopped while the page was still being dragged";
        release(caption - QPointF(30, 0));
        settle();
        signOut();
    }
}

TEST_F(ExamPractice, ACardDarkensUnderTheMouseButNotOnceADragThatBeganOnItHasEnded)
{
    // A tablet that shows what lies under a mouse, as the cards do by darkening as if pressed.
    QStyleHints& hints = *QGuiApplication::styleHints();
    const bool hoverLooks = hints.useHoverEffects();
    hints.setUseHoverEffects(true);
    // The hints belong to the whole application, and a failed ASSERT leaves the test early, so the
    // guard restores the old value on either way out.
    const auto restore = qScopeGuard([&] { hints.setUseHoverEffects(hoverLooks); });
    // The colour of the strip of card above its thumbnail.
    const auto face = [this](const QImage& look, const QString& button) {
        const QQuickItem& card = item("page0/" + button);
        return look.pixelColor(card.mapToScene({card.width() / 2, 4}).toPoint()).name();
    };

    for (const Pointer kind : {Pointer::Mouse, Pointer::Touch}) {
        pointer = kind;
        openExamPractice("listening");
        const QPointF start = centreOf(item("page0/practiceTestButton"));
        if (kind == Pointer::Mouse) {
            moveTo(start);
            const QImage underMouse = screenshot("exam-card-under-mouse");
            // The neighbouring card is the measure, so no colour value is needed: the two differ
            // only while the mouse is over one of them.
            EXPECT_NE(face(underMouse, "practiceTestButton"), face(underMouse, "answerKeyButton"));
        }
        // Out and back again, so that the list ends on the first page.
        press(start);
        // The offsets reach 36 and return to 0, so the release falls on the button that was
        // pressed, and only the movement in between tells this from a tap.
        for (const int offset : {12, 24, 36, 24, 12, 0}) {
            advance(100ms);
            moveTo(start - QPointF(offset, 0));
        }
        advance(100ms);
        release(start);
        settle();
        // A mouse left resting on the card would rightly darken it, so it moves away first. A
        // lifted finger rests nowhere and needs no such move.
        if (kind == Pointer::Mouse)
            moveTo(start - QPointF(400, 0));
        advance(100ms);

        ASSERT_EQ(shownPage(), 0);
        const QImage look = screenshot("exam-after-drag");
        EXPECT_EQ(face(look, "practiceTestButton"), face(look, "answerKeyButton")) << int(kind);
        EXPECT_TRUE(device.browser.opened.isEmpty()) << "a drag is no tap";
        signOut();
    }
}

TEST_F(ExamPractice, ADragPastTheFirstPageOpensNothing)
{
    for (const Pointer kind : {Pointer::Touch, Pointer::Mouse}) {
        pointer = kind;
        openExamPractice("listening");
        const QPointF start = centreOf(item("page0/practiceTestButton"));
        press(start);
        for (int step = 1; step <= 3; ++step) {
            advance(100ms);
            // Page 0 has no neighbour on this side, so the page cannot turn; the 36 to the right
            // must still count as a drag and not as a tap.
            moveTo(start + QPointF(12 * step, 0));
        }
        release(start + QPointF(36, 0));
        settle();
        EXPECT_TRUE(device.browser.opened.isEmpty()) << int(kind);
        EXPECT_EQ(shownPage(), 0);
        signOut();
    }
}

TEST_F(ExamPractice, TheTimersRunPauseSoundTheirCuesAndStopOnPaging)
{
    // The first tuple gives the list its type, so the second can do with bare braces. The rests
    // are even numbers because they are halved in whole minutes: 16 gives 8 and 8, 34 gives 17 and
    // 17.
    for (const auto& [course, firstSection, rest] :
         {std::tuple("reading", 4min, 16min), {"writing", 7min, 34min}}) {
        // Both rounds wait for timer-end.mp3, so a request left over from reading would let
        // writing pass.
        server.clearRecord();
        openExamPractice(course);
        screenshot(QString("exam-") + course);
        tap("startButton");
        advance(firstSection);
        hearCue();
        EXPECT_TRUE(wasSounded(QString("timer-%1.mp3").arg(course)));
        tap("pauseButton");
        const QString pausedAt = textOf("totalTimeLabel");
        advance(1min);
        EXPECT_EQ(textOf("totalTimeLabel"), pausedAt);
        tap("resumeButton");
        advance(rest / 2);
        screenshot(QString("exam-%1-running").arg(course));
        advance(rest / 2);
        // Counting the 5 seconds of hearCue() but not the paused minute, the timer has had 20
        // minutes and 5 seconds for reading, and 41 minutes and 5 seconds for writing.
        EXPECT_TRUE(wasSounded("timer-end.mp3"));

        // The finished timer is started afresh so that paging finds it running; the start button
        // coming back is the sign that it stopped.
        tap("resetCompleteButton");
        tap("startButton");
        tap("rightArrowButton");
        EXPECT_TRUE(sees("startButton"));
        signOut();
    }
}

TEST_F(ExamPractice, ADirectStartOpensTheTestsOwnPage)
{
    startDirectlyAt("2402", "2000");
    EXPECT_EQ(shownPage(), 1);
    // Both arrows are off, which keeps the learner on the page that the starting point names.
    EXPECT_FALSE(item("leftArrowButton").isEnabled() || item("rightArrowButton").isEnabled());
    EXPECT_TRUE(item("page1/practiceTestButton").isEnabled());
}

TEST_F(ExamPractice, ADirectStartOpensTheSpeakingCardsOwnPage)
{
    startDirectlyAt("3403", "3000");
    EXPECT_EQ(shownPage(), 2);
    // Unlike the test page above, a speaking card opened directly can be left with the arrow, but
    // the card reached that way cannot be started.
    EXPECT_TRUE(item("leftArrowButton").isEnabled());
    EXPECT_FALSE(item("rightArrowButton").isEnabled());
    EXPECT_TRUE(item("card2/speakingStartButton").isEnabled());

    tap("leftArrowButton");
    settle();
    EXPECT_FALSE(item("card1/speakingStartButton").isEnabled()) << "a direct start leaves only its own card";
    screenshot("exam-speaking-direct-start");
}

TEST_F(ExamPractice, TheSpeakingTestRecordsTwiceInARowAndGivesBackAnEarlierRecording)
{
    openExamPractice("speaking");
    screenshot("exam-speaking");
    EXPECT_EQ(textOf("card1/speakingTestHeaderLeftLabel"), "Speaking test 2");
    // This half second plays the part of the earlier recording. It takes up 44100 values, as the
    // recorder keeps 88200 for a second.
    recording().record();
    device.mic.hear(support::tone(0.5));
    recording().stop();

    for (const QString card : {"card0", "card1"}) {
        runToSpeaking(card);
        // A pitch of its own tells this recording from the earlier one when it is played back.
        device.mic.hear(support::tone(3, 220));
        screenshot("exam-speaking-recording");
        runToReflection();
        EXPECT_EQ(findAll("reflectionGroup").size(), 1);
        // The simulated microphone gives only what hear() hands it, so two minutes of speaking
        // leave just these three seconds, 264600 values, with nothing of the earlier recording
        // among them.
        EXPECT_EQ(recording().samples()->size(), 3 * 88200);

        EXPECT_EQ(item("scrubBar/loadedRangeArea").width(), item("scrubBar/track").width());
        tap("recorderGroup/playButton");
        advance(1s);
        screenshot("exam-speaking-reflection");
        tap("recorderGroup/pauseButton");
        EXPECT_NEAR(
            support::pitchOf({device.loudspeaker.samples().begin(), device.loudspeaker.samples().end()}), 220,
            1);

        tap("speakingBackButton");
        settle();
        // Going back returns the earlier half second. The second round shows that it can be set
        // aside and given back more than once.
        EXPECT_EQ(recording().samples()->size(), 44100);
        tap("rightArrowButton");
    }
    EXPECT_EQ(server.calls("writeScore").size(), 2U);
}

TEST_F(ExamPractice, TheSpeakingTestRunsWithoutAMicrophone)
{
    device.runtime.language = "zh-CN";
    device.mic.deviceName.clear();
    openExamPractice("speaking");
    screenshot("exam-speaking-zh");
    EXPECT_TRUE(sees("card0/speakingStartButton/border"));
    runToSpeaking("card0");
    // Speaking runs its course without a microphone; what is left out is the recorder in the
    // reflection afterwards.
    EXPECT_TRUE(sees("recordingLabel"));
    screenshot("exam-speaking-silent-zh");
    runToReflection();
    EXPECT_TRUE(sees("reflectionGroup"));
    EXPECT_FALSE(sees("recorderGroup"));
}

TEST_F(ExamPractice, TheSpeakingTestRunsTwiceWithoutAnyAudioDevice)
{
    // The tests name no sound server, so the system's own devices find neither an input nor an output.
    support::allowWarning("pa_context_connect() failed");
    device.microphone = std::make_unique<audio::SystemMicrophone>();
    device.speaker = std::make_unique<audio::SystemSpeaker>();
    openExamPractice("speaking");
    for (const QString card : {"card0", "card1"}) {
        runToSpeaking(card);
        EXPECT_TRUE(sees("recordingLabel"));
        // These steps follow runToReflection() but leave out its look at device.mic, since this
        // test runs on the system's devices instead of the simulated ones.
        advance(120s);
        EXPECT_TRUE(sees("completeLabel"));
        hearCue();
        EXPECT_TRUE(wasSounded("speaking-end.mp3"));
        EXPECT_TRUE(sees("reflectionGroup"));
        EXPECT_FALSE(sees("recorderGroup"));

        tap("speakingBackButton");
        settle();
        tap("rightArrowButton");
    }
    EXPECT_EQ(server.calls("writeScore").size(), 2U);
}

TEST_F(ExamPractice, ExitingChangingCourseOrLeavingEndsARunningSpeakingTest)
{
    openExamPractice("speaking");
    // The exit comes twice, since each start must make it work again.
    for (const QStringList& taps : {QStringList{"exitSpeakingButton"},
                                    {"exitSpeakingButton"},
                                    {"courseSelector/reading", "courseSelector/speaking"},
                                    {"questionZoneViewNavigatorTab", "testZoneViewNavigatorTab"}}) {
        runToSpeaking("card0");
        device.mic.hear(support::tone(0.5));
        // The first tap leaves the running test; the last, where there is a second, is the way
        // back to the cards.
        tap(taps.first());
        EXPECT_FALSE(device.mic.isCapturing());
        // Nothing was recorded before the speaking test, so nothing may be left after it is broken
        // off.
        EXPECT_TRUE(recording().samples()->isEmpty());

        server.clearRecord();
        // Speaking would have ended after 120 seconds, so within 3 minutes a timer that was still
        // running would have asked for the closing cue.
        advance(3min);
        EXPECT_FALSE(wasSounded("speaking-end.mp3"));
        if (taps.size() > 1)
            tap(taps.last());
        settle();
        EXPECT_TRUE(sees("card0/speakingStartButton"));
    }
}
