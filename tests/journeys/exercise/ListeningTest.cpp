/*
 * Checks the audio players in exercises, from the text of their clock to how they give way to one
 * another. Tests tap players on the page, advance the simulated time, and then compare the
 * player's position and status with what reaches the device's loudspeaker. Signal spies record
 * completions and progress, and a completion tells whether a sound ended alone or because all
 * sounds were stopped. A spy sees nothing from before it was made, so where it is created or
 * cleared decides what a test counts.
 */
#include "framework/lumio/LXNotifications.h"
#include "framework/textLayout/components/AudioPlayer.h"
#include "tests/journeys/exercise/ExerciseTest.h"

#include <QSignalSpy>

namespace lumio {
namespace {

using namespace testing;
using textLayout::AudioPlayer;
using enum AudioPlayer::SoundStatus;

/// Whether each completion that a spy saw came from stopping all sounds.
std::vector<bool> stopsAll(const QSignalSpy& completions)
{
    std::vector<bool> flags;
    for (const QVariantList& arguments : completions)
        flags.push_back(arguments.at(0).value<textLayout::AudioCompleteEvent>().isStopAllAudio);
    return flags;
}

struct Listening : ExerciseTest {
    // The cast is to a reference, so an id that names some other kind of item throws std::bad_cast
    // instead of giving null.
    AudioPlayer& player(const QString& id) const { return dynamic_cast<AudioPlayer&>(item(id)); }
    bool isSounding() const { return device.loudspeaker.isSounding(); }
    void openPlayers(const QString& players)
    {
        openOwn("", "<section id='body'><p>" + players + "</p></section>");
    }
};

TEST(ListeningClock, ShowsWholeMinutesAndPaddedSecondsOfThePositionAndTheKnownLength)
{
    // An unknown length is passed as 0, and then the position stands alone.
    EXPECT_EQ(AudioPlayer::timeText(0, 0), "0:00");
    // Fractions are cut off, not rounded: 65.9 seconds is one minute and 5 seconds, shown as 1:05.
    EXPECT_EQ(AudioPlayer::timeText(65.9, 200), "1:05 / 3:20");
    // Minutes do not turn into hours: 3725 is 62 times 60 plus 5.
    EXPECT_EQ(AudioPlayer::timeText(3725, 3725.5), "62:05 / 62:05");
}

TEST_F(Listening, ThePlayerPlaysPausesSeeksAndIsSilencedByMarking)
{
    open("4301");
    const AudioPlayer& call = *view<AudioPlayer>();
    tap("playComponent");
    advance(3s);
    EXPECT_NEAR(call.playPosition(), 3, 0.1);
    EXPECT_GT(std::ranges::max(device.loudspeaker.samples()), 0.1f);
    EXPECT_EQ(sent(LXNotifications::AUDIO_PLAYED).last().body(LXNotifications::AUDIO_PLAYED), call.src);

    tap("pauseComponent");
    advance(5s);
    EXPECT_FALSE(isSounding());
    tap("playComponent");
    advance(1s);
    // Three seconds before the pause and one after it make 4; the five seconds spent paused do not
    // count.
    EXPECT_NEAR(call.playPosition(), 4, 0.1);

    tap("scrubBar");
    advance(1s);
    // A tap lands in the middle of the bar, which seeks to half the length, and one more second
    // has played since.
    EXPECT_NEAR(call.playPosition(), call.length() / 2 + 1, 0.3);
    screenshot("listening");

    mark();
    EXPECT_EQ(call.soundStatus(), Played);
    EXPECT_FALSE(isSounding());
}

TEST_F(Listening, OneSoundPlaysAtATimeAndLeavingEndsIt)
{
    openPlayers(R"(<audio id="a" src="../media/number-1.mp3" controls="compact"/>
                   <audio id="b" src="../media/signposts.mp3" controls="compact"/>)");
    QSignalSpy firstEnds(&player("a"), &AudioPlayer::audioComplete);
    tap("a");
    // Long enough for the short sound to run out by itself, so its one completion does not carry
    // the flag for stopping everything.
    advance(10s);
    EXPECT_THAT(stopsAll(firstEnds), ElementsAre(false));

    // The first player is started again so that it is sounding when the second is tapped. That tap
    // has to end it.
    tap("a");
    tap("b");
    EXPECT_EQ(player("a").soundStatus(), Played);
    EXPECT_EQ(player("b").soundStatus(), Playing);

    QSignalSpy secondEnds(&player("b"), &AudioPlayer::audioComplete);
    tapAndSettle("backToMenuButton");
    // Leaving the exercise ends the sound through the stop for all sounds, hence true where the
    // natural end gave false.
    EXPECT_THAT(stopsAll(secondEnds), ElementsAre(true));
    EXPECT_FALSE(isSounding());
}

TEST_F(Listening, TwoPlayersOfOneSoundEachShowOnlyTheirOwnProgress)
{
    openPlayers(R"(<audio id="a" src="../media/number-1.mp3" controls="compact"/>
                   <audio id="b" src="../media/number-1.mp3" controls="compact"/>)");
    const AudioPlayer& first = player("a");
    const AudioPlayer& second = player("b");
    QSignalSpy firstMoves(&first, &AudioPlayer::progressChanged);
    QSignalSpy secondMoves(&second, &AudioPlayer::progressChanged);
    // Taps, lets `time` pass, and then watches both bars for two seconds.
    const auto tapAndWatch = [&](const QString& tapped, device::Milliseconds time) {
        tap(tapped);
        advance(time);
        // Cleared after the waiting time, so that the spies hold only what moved in the last two
        // seconds.
        firstMoves.clear();
        secondMoves.clear();
        advance(2s);
    };

    tap("a");
    advance(2s);
    // Both players have the same source, so progress matched by source alone would move the first
    // bar as well.
    tapAndWatch("b", 0ms);
    EXPECT_THAT(firstMoves, IsEmpty()) << "the first bar must not follow the second sound";
    EXPECT_EQ(first.playPosition(), 0);
    EXPECT_NEAR(second.playPosition(), 2, 0.1);

    // The second player is still sounding, so this tap stops it, and its position goes back to 0.
    tapAndWatch("b", 0ms);
    EXPECT_THAT(secondMoves, IsEmpty()) << "stopping a sound stops its bar";
    EXPECT_EQ(second.playPosition(), 0);

    // Five seconds outlast the sound, so it has ended before the watching begins.
    tapAndWatch("a", 5s);
    EXPECT_THAT(firstMoves, IsEmpty()) << "the end of a sound stops its bar";
    EXPECT_EQ(first.playPosition(), 0);
    EXPECT_EQ(second.playPosition(), 0);
}

TEST_F(Listening, OnlyAnOrdinarySoundWithAutoPlayStartsByItself)
{
    // The last case differs from the first only in its class: feedback audio waits to be played
    // even when autoPlay is set.
    for (const auto& [attributes, starts] : {std::pair{"autoPlay='true'", true},
                                             {"autoPlay='false'", false},
                                             {"", false},
                                             {"autoPlay='true' class='audio-feedback'", false}}) {
        openPlayers(QString("<audio src='../media/signposts.mp3' %1/>").arg(attributes));
        EXPECT_EQ(isSounding(), starts) << attributes;
    }
}

TEST_F(Listening, ASoundThatFailsToLoadCompletes)
{
    openPlayers("<audio id='a' src='missing.mp3' controls='compact'/>");
    QSignalSpy ends(&player("a"), &AudioPlayer::audioComplete);
    tap("a");
    // No time is advanced after the tap, so the failure must be reported at once. It ends in the
    // same signal and status as a sound that has played, so whoever waits for the end is not left
    // waiting.
    EXPECT_EQ(ends.size(), 1);
    EXPECT_EQ(player("a").soundStatus(), Played);
    EXPECT_TRUE(support::wasLogged("Error loading sound"));
}

TEST_F(Listening, SeeingTheAnswersSwapsTheLectureForItsKeySentences)
{
    open("4304");
    EXPECT_TRUE(sees("playComponent") && !sees("compactComponent"));
    mark();
    tapAndSettle("seeAnswersButton");
    resize(1280, 800);
    EXPECT_FALSE(sees("playComponent"));
    // The one full player gives way to four compact ones.
    EXPECT_EQ(findAll("compactComponent").size(), 4);
}

TEST_F(Listening, TheRecorderButtonAsksForTheRecorder)
{
    openPlayers("<span id='record' class='recorder-button'>Record</span>");
    tapNode("record");
    EXPECT_EQ(sent(LXNotifications::RECORDER_SHOW).size(), 1);
}

} // namespace
} // namespace lumio
