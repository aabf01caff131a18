/*
 * Plays sounds through a fake device whose clock, network and loudspeaker the tests control. Each
 * sound test serves a body for URL, starts playback and waits until no request is in flight, and
 * only then moves the clock, so that the answer has arrived before time passes. What reached the
 * loudspeaker is judged by length and pitch, and the end of playback by counting signals. The last
 * test drives a Channel directly, without network or file.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/Mp3Decoder.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/Testing.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>

namespace audio {
namespace {

constexpr char URL[] = "http://127.0.0.1/tones.mp3";

/// One second of 440 Hz, then one of 880 Hz, in mono at half the application's rate.
QByteArray twoTones()
{
    constexpr int RATE = SAMPLE_RATE / 2;
    QTemporaryDir folder;
    QFile raw(folder.filePath("tones.raw"));
    raw.open(QIODevice::WriteOnly);
    for (int index = 0; index < 2 * RATE; ++index) {
        const double pitch = index < RATE ? 440 : 880;
        // At the change of tone both sines have run whole cycles, so the wave passes it without a
        // jump.
        const auto sample = static_cast<qint16>(16000 * std::sin(2 * M_PI * pitch * index / RATE));
        raw.write(reinterpret_cast<const char*>(&sample), sizeof sample);
    }
    raw.close();

    QFile mp3(folder.filePath("tones.mp3"));
    QProcess lame;
    // The raw samples carry no header, so the options state their form: -s is in kHz and must
    // agree with RATE.
    lame.start("lame", {"-r", "-s", "22.05", "-m", "m", "-b", "64", raw.fileName(), mp3.fileName()});
    EXPECT_TRUE(lame.waitForFinished() && mp3.open(QIODevice::ReadOnly));
    return mp3.readAll();
}

/// The pitch of the right channel in the half second from `start`.
double pitchAt(const std::vector<float>& samples, device::Milliseconds start)
{
    // A sine changes sign twice a cycle, so the changes in half a second equal the pitch in hertz:
    // 440 Hz makes 220 cycles and 440 changes. The samples are interleaved, so 2 * frame + 1 and 2
    // * frame + 3 are the right channel of neighbouring frames.
    int crossings = 0;
    for (qint64 frame = framesIn(start); frame < framesIn(start + 500ms); ++frame)
        crossings += (samples.at(2 * frame + 1) < 0) != (samples.at(2 * frame + 3) < 0);
    return crossings;
}

struct SoundTest : testing::Test {
    support::FakeDevice device;
    Sound sound{device, QUrl(URL)};
    QSignalSpy completions{&sound, &Sound::completed};
    QSignalSpy failures{&sound, &Sound::failed};

    void play(device::Milliseconds from = {})
    {
        sound.play(from);
        ASSERT_TRUE(support::waitUntil([&] { return device.network.inFlight == 0; }));
    }
};

TEST_F(SoundTest, PlaysTheWholeFileInItsOwnTimeAndCompletesOnce)
{
    device.network.serve(URL, twoTones());
    play();
    EXPECT_EQ(sound.length(), 2s);

    device.time.advance(1500ms);
    EXPECT_EQ(sound.position(), 1500ms);
    EXPECT_TRUE(completions.isEmpty());

    device.time.advance(5s);
    EXPECT_EQ(completions.size(), 1);
    EXPECT_EQ(sound.position(), 2s);
    EXPECT_FALSE(device.loudspeaker.isSounding());
    EXPECT_EQ(device.loudspeaker.samples().size(), 2u * SAMPLE_RATE * CHANNELS);
    EXPECT_NEAR(pitchAt(device.loudspeaker.samples(), 200ms), 440, 3);
    EXPECT_NEAR(pitchAt(device.loudspeaker.samples(), 1200ms), 880, 3);
}

TEST_F(SoundTest, StopsWithoutCompletingAndPlaysOnFromAnyPlace)
{
    device.network.serve(URL, twoTones());
    play();
    device.time.advance(400ms);
    sound.stop();
    device.time.advance(5s);
    EXPECT_EQ(sound.position(), 400ms);
    EXPECT_TRUE(completions.isEmpty());

    play(1200ms);
    device.time.advance(900ms);
    // The first play left 400 ms of 440 Hz, so 880 Hz at 100 ms means that the recording began
    // anew with the second.
    EXPECT_NEAR(pitchAt(device.loudspeaker.samples(), 100ms), 880, 3);
    EXPECT_EQ(completions.size(), 1);
    EXPECT_EQ(device.network.requests.size(), 1);
}

TEST_F(SoundTest, FailsForAMissingFileAndForOneThatHoldsNoSound)
{
    const std::pair<QByteArray, int> answers[] = {{"", 404}, {"", 200}, {QByteArray(9000, 'x'), 200}};
    for (const auto& [body, status] : answers) {
        device.network.serve(URL, body, status);
        play();
    }
    device.time.advance(1s);
    EXPECT_EQ(failures.size(), 3);
    EXPECT_TRUE(completions.isEmpty());
}

TEST(ChannelTest, ItsFeedMayStopOrDestroyIt)
{
    support::FakeDevice device;
    auto channel = std::make_unique<Channel>(*device.speaker, *device.scheduler);
    int blocks = 0;
    channel->start(
        [&](std::span<float>) {
            // This destroys the Channel while it is calling its feed, so it must not touch its own
            // members once the feed returns.
            if (++blocks == 3)
                channel.reset();
            return Channel::BLOCK_FRAMES;
        },
        [] { ADD_FAILURE() << "A stopped channel does not complete"; });

    device.time.advance(1s);
    EXPECT_EQ(blocks, 3);
    EXPECT_FALSE(device.loudspeaker.isSounding());
}

} // namespace
} // namespace audio
