/*
 * Drives a countdown of up to three sections, shown from QML, by taps, typed text, drags and jumps
 * in time. make() has to come first in a test: it sets timer and hooks four signals to story, a
 * record that keeps growing until the test ends. The tests compare that record, the files
 * requested for the cues, the state and the labels. With isTimerAutoControl the countdown waits
 * for the start cue, and a section's signal for the cue at its end.
 */
#include "framework/lumio/view/timer/TimerComponent.h"
#include "framework/textLayout/components/AudioPlayer.h"
#include "tests/support/Paths.h"
#include "tests/support/StageTest.h"

using lumio::TimerComponent;

namespace {

class ExamTimer : public support::StageTest {
protected:
    void make(const QString& settings)
    {
        QFile beep(support::sourcePath("sample/content/tolva/media/beep.mp3"));
        beep.open(QIODevice::ReadOnly);
        const QByteArray sound = beep.readAll();
        // The same sound answers for all four names, so cues are told apart by their requests. A
        // name outside this list is not served, which gives the tests a cue that fails.
        for (const QString name : {"start.mp3", "section.mp3", "end.mp3", "media/beep.mp3"})
            device.network.serve("http://cues/" + name, sound);

        timer = static_cast<TimerComponent*>(
            &showQml("TimerComponent { y: 100; contentPath: 'http://cues'\n" + settings + '}'));
        for (const auto& [signal, word] : {std::pair(&TimerComponent::timerFirstSectionComplete, "first "),
                                           {&TimerComponent::timerSecondSectionComplete, "second "},
                                           {&TimerComponent::timerComplete, "complete "},
                                           {&TimerComponent::lastAudioComplete, "heard "}}) {
            // word is copied because the connection outlives the loop.
            QObject::connect(timer, signal, [this, word = word] { story += word; });
        }
    }
    QString cues() const
    {
        QStringList names;
        for (const net::Request& request : device.network.requests)
            names.append(request.url.fileName());
        return names.join(' ');
    }

    TimerComponent* timer = nullptr;
    QString story;
};

} // namespace

TEST_F(ExamTimer, RunsItsSectionsWithTheirCuesInOrder)
{
    make("timerTotalTime: ['10', '20', '10']; isTimerAutoControl: true; isTimeFixed: true;"
         "audios: ['start.mp3', ' section.mp3', 'end.mp3']");
    EXPECT_EQ(textOf("midTipLabel"), "Writing 00:00:20");
    tap("startButton");
    tap("startButton");
    // The start cue comes first and the countdown waits for it, so even two taps leave the state
    // as it was.
    EXPECT_EQ(timer->currentState(), "startState");

    advance(11s);
    EXPECT_EQ(timer->currentState(), "resumeState");
    // Eleven seconds have passed but ten of the 40 are used up: about one went to the start cue.
    // The first section has just run out, and its signal is still to come.
    EXPECT_EQ(textOf("totalTimeLabel"), "00:00:30");
    EXPECT_EQ(item("firstProgressCoverRect").width(), 0);
    EXPECT_EQ(story, "");

    advance(35s);
    EXPECT_EQ(story, "first second complete heard ");
    EXPECT_EQ(cues(), "start.mp3 section.mp3 end.mp3");

    tap("resetCompleteButton");
    advance(3s);
    EXPECT_EQ(timer->currentState(), "pauseState");
}

TEST_F(ExamTimer, StopCancelsWhatIsPendingAndAFailedCueCountsAsPlayed)
{
    make("timerTotalTime: ['2', '60']; isTimerAutoControl: true; isTimeFixed: true; audios: ['', "
         "'section.mp3']");
    tap("startButton");
    timer->stop();
    advance(5s);
    EXPECT_EQ(timer->currentState(), "startState");

    tap("startButton");
    // The first section ends at 2 s, so at 3.1 s the stop falls on its cue and takes the pending
    // signal with it.
    advance(3100ms);
    tap("stopButton");
    advance(5s);
    EXPECT_EQ(timer->currentState(), "startState");
    EXPECT_FALSE(device.loudspeaker.isSounding());
    EXPECT_EQ(story, "");

    // Neither name is served. The failed start cue must not hold back the countdown, nor the
    // failed section cue the signal.
    timer->setProperty("audios", QStringList{"missing.mp3", "missing.mp3"});
    tap("startButton");
    advance(5s);
    EXPECT_EQ(story, "first ");
}

// Nothing sounds at either call. A stop remembered for later would cut the following cue short.
TEST_F(ExamTimer, StoppingAllAudioInSilenceLeavesTheNextCueToEndByItself)
{
    make("timerTotalTime: ['2', '2']; isTimeFixed: true; audios: ['', 'section.mp3']");
    // As a scroll of the section does: before any sound, and between two cues.
    textLayout::AudioPlayer::stopAllAudio(stage());
    tap("startButton");
    advance(4s);
    EXPECT_EQ(story, "first ");
    textLayout::AudioPlayer::stopAllAudio(stage());
    advance(4s);
    EXPECT_EQ(story, "first heard ");
}

TEST_F(ExamTimer, TakesATypedTotalOnlyBeforeTheStart)
{
    make("timerTotalTime: ['60', '120', '240']");
    // 75 minutes carry over into an hour, 4500 s in all; 100 hours are capped at 99, or 356400 s;
    // an empty field counts as zero.
    for (const auto& [hours, minutes, shown, total] :
         {std::tuple("0", "75", "01:15", 4500), {"100", "0", "99:00", 356400}, {"2", "", "02:00", 7200}}) {
        fill("hoursTextInput", hours);
        fill("minsTextInput", minutes);
        tapAt({900, 700});
        EXPECT_EQ(textOf("hoursTextInput") + ':' + textOf("minsTextInput"), shown);
        EXPECT_EQ(timer->totalTime(), total);
    }
    tap("resetButton");
    EXPECT_EQ(timer->totalTime(), 420);

    // A seventh of a minute is no whole number of seconds; its boundary must still be reached.
    fill("minsTextInput", "1");
    tap("startButton");
    advance(30s);
    // The typed minute is shared out in the old proportions 1 : 2 : 4, so the boundaries fall at
    // 8.57 s and 25.71 s, and the second has been passed after 30 s.
    EXPECT_EQ(story, "second ");
    tap("pauseButton");
    advance(1min);
    tapAt({900, 700});
    // The paused minute takes nothing off, and the tap outside the fields does not bring the typed
    // total back.
    EXPECT_EQ(textOf("totalTimeLabel"), "00:00:30");
    tap("resumeButton");
    advance(32s);
    EXPECT_EQ(story, "second heard ");
    EXPECT_EQ(cues(), "beep.mp3");
}

TEST_F(ExamTimer, OnlyATypedTotalDropsTheSecondsOfTheSections)
{
    make("timerTotalTime: ['90']");
    // The fields hold whole minutes, so leaving them untouched must not cut the 90 s down to 60.
    tapAt({900, 700});
    tap("startButton");
    advance(89s);
    EXPECT_EQ(textOf("totalTimeLabel"), "00:00:01");
    advance(1s);
    EXPECT_EQ(timer->currentState(), "completeState");

    timer->stop();
    // 90 s also come to 01 in whole minutes, but typing that text makes a new total of 60 s.
    fill("minsTextInput", "01");
    tap("startButton");
    EXPECT_EQ(textOf("totalTimeLabel"), "00:01:00");
}

TEST_F(ExamTimer, ADraggedBoundaryCountsAtTheNextStart)
{
    make("timerTotalTime: ['600', '600', '600']; audios: ['', 'section.mp3']");
    const QPointF grip = centreOf(item("thumb0"));
    press(grip);
    // A sixth of the slider is 300 of the 1800 s, so the first boundary moves from 600 to 300. The
    // middle section grows to 1200 - 300 = 900 s, the 15:00 of the tip.
    moveTo(grip - QPointF(timer->sliderWidth() / 6, 0));
    EXPECT_EQ(textOf("thumb0/dataTip"), "Writing 15:00");
    release(grip - QPointF(timer->sliderWidth() / 6, 0));

    tap("startButton");
    advance(302s);
    EXPECT_EQ(story, "first ");
}

TEST_F(ExamTimer, DoesNotStartWithoutARealTotal)
{
    make("isTimeFixed: true");
    for (const QStringList& lengths : {QStringList{}, {"0"}, {"60", "soon"}, {"-5"}}) {
        timer->setTimerTotalTime(lengths);
        tap("startButton");
        EXPECT_EQ(timer->currentState(), "startState");
    }
}

TEST_F(ExamTimer, ItsTipsNeverRunTogetherAndTheRunningSectionsTipStandsOut)
{
    // A long middle section squeezes the first tip against the second, and a short last one the second
    // against the third; a narrow timer has no room for them on one line at all.
    for (const char* width : {"478", "300"}) {
        SCOPED_TRACE(width);
        make(QString("timerWidth: %1; timerTotalTime: ['420', '1680', '300']").arg(width));
        tap("startButton");
        // The first section lasts 420 s; one second more makes the middle tip the bold one.
        advance(421s);

        QList<QRectF> tips;
        for (const QString name : {"firstTipLabel", "midTipLabel", "lastTipLabel"}) {
            const QQuickItem& tip = item(name);
            EXPECT_FALSE(tip.property("truncated").toBool()) << name.toStdString();
            EXPECT_EQ(tip.property("font").value<QFont>().bold(), name == u"midTipLabel")
                << name.toStdString();
            // Measured by the painted text, since the label itself may be wider than its words.
            tips.append(
                tip.mapRectToScene(QRectF(0, 0, tip.property("contentWidth").toReal(), tip.height())));
        }
        const QQuickItem& row = item("timerSessionGroup");
        for (int i = 0; i < tips.size(); ++i) {
            EXPECT_GE(tips[i].left(), row.mapToScene({0, 0}).x() - 0.5) << i;
            EXPECT_LE(tips[i].right(), row.mapToScene({row.width(), 0}).x() + 0.5) << i;
            if (i > 0) {
                EXPECT_LT(tips[i - 1].right(), tips[i].left()) << i;
            }
        }
        EXPECT_EQ(textOf("midTipLabel"), "Writing 00:28:00");
        // The same test puts up another timer for the next width, so this one is stopped and
        // hidden first.
        timer->stopTimer();
        timer->setVisible(false);
    }
}

TEST_F(ExamTimer, WorksOutItsBarsAndPlacesItsTipsFirstAtTheirSectionsThenApart)
{
    make("timerWidth: 420; timerTotalTime: ['60', '1080', '60']");
    const auto tipX = [this](int section) {
        return timer->property("sections").toList().at(section).toMap().value("tipX").toReal();
    };
    // A new total puts the middle tip at its boundary however near the start, and the last tip, which
    // would run past the end, against the end.
    EXPECT_DOUBLE_EQ(tipX(1), 400.0 / 20);
    EXPECT_DOUBLE_EQ(tipX(2), 400 - QString("Proofreading 00:01:00").size() * 12 * 0.5);
    timer->moveBoundary(0, 30);
    EXPECT_DOUBLE_EQ(tipX(1), 400 * 0.15);
    EXPECT_DOUBLE_EQ(tipX(2), 400 - 100.0);

    // Widths are percentages of the total. A radius of 4 rounds an end with no section beyond it:
    // after 90 and 30 nothing follows the second bar, so its right end is round; with 0 and 60
    // nothing precedes it either, and both ends are.
    for (const auto& [lengths, widths, radii] :
         {std::tuple(QStringList{"60", "120", "60"}, QList<qreal>{25, 50, 25}, QList<int>{0, 0, 0}),
          {{"90", "30"}, {75, 25, 0}, {0, 0, 4}},
          {{"0", "60"}, {0, 100, 0}, {0, 4, 4}},
          {{"300"}, {100, 0, 0}, {4, 0, 4}}}) {
        timer->setTimerTotalTime(lengths);
        tap("startButton");
        EXPECT_TRUE(sees("progressBar") && sees("progressBarGroup/planningBar") &&
                    sees("tipLabelGroup/firstTipLabel"));
        EXPECT_EQ((QList<qreal>{timer->firstRectPercentWidth(), timer->midRectPercentWidth(),
                                timer->lastRectPercentWidth()}),
                  widths)
            << lengths.join(',').toStdString();
        EXPECT_EQ((QList<int>{timer->property("firstRightRadius").toInt(),
                              timer->property("secondLeftRadius").toInt(),
                              timer->property("secondRightRadius").toInt()}),
                  radii)
            << lengths.join(',').toStdString();
        timer->stopTimer();
    }
    EXPECT_EQ(timer->initialTimeLabelText(), "00:05:00");

    // Sections that add up to less than nothing leave the total as it was.
    timer->setTimerTotalTime({"-600", "60"});
    EXPECT_EQ(timer->totalTime(), 300);
    EXPECT_EQ(textOf("minsTextInput"), "05");
}

namespace {

// Holds its skin back from construction on, so it has none even after it is shown.
class SkinlessTimer final : public TimerComponent {
public:
    SkinlessTimer() { holdSkin(); }
};

} // namespace

TEST_F(ExamTimer, StoppingWithoutASkinStillSilencesEveryCue)
{
    make("timerTotalTime: ['60']; isTimerAutoControl: true; audios: ['start.mp3', '', 'end.mp3']");
    tap("startButton");
    ASSERT_TRUE(support::waitUntil([this] { return device.loudspeaker.isSounding(); }));

    auto& skinless = show(new SkinlessTimer);
    ASSERT_EQ(skinless.skin(), nullptr);
    // The sound belongs to the other timer, so the stop has to reach beyond the component it is
    // called on. The countdown waiting for that cue must not take the cut for its end.
    skinless.stopTimer();
    EXPECT_FALSE(device.loudspeaker.isSounding());
    advance(5s);
    EXPECT_EQ(timer->currentState(), "startState") << "a cue cut short starts no countdown";
}
