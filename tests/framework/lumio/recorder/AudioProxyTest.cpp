/*
 * Drives the recorder with a simulated microphone, loudspeaker, clock and network, and checks the
 * samples it keeps and the notes it sends. Most tests record a ramp whose values equal their frame
 * numbers, so whatever is played or kept tells its own position. Sound arrives in mono and is
 * stored as stereo floats, which is why sizes are twice the frames, or eight times when counted in
 * bytes. The last test feeds a converter directly.
 */
#include "framework/lumio/model/AudioProxy.h"
#include "platform/audio/SystemMicrophone.h"
#include "platform/mvc/Facade.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/Paths.h"
#include "tests/support/Testing.h"
#include "tests/support/Tone.h"

using namespace lumio::RecorderNotifications;
using lumio::AudioProxy;

namespace {

/// Answers only when the test says so.
class PatientAdaptor final : public lumio::IRecorderAdaptor {
public:
    // Keeps the data without reporting back; a test sends the answer itself by emitting
    // recorderEvent.
    void saveMp3Data(const QByteArray& mp3, const QString&) override { files.append(mp3); }

    QList<QByteArray> files;
};

class Recording : public testing::Test {
protected:
    Recording()
    {
        QObject::connect(&facade, &mvc::Facade::delivering, [this](const auto& note) { notes.append(note); });
    }

    /// A ramp, so that each value tells where it came from.
    void recordRamp(int frames)
    {
        // Frame n gets the value n, which a float holds exactly at these lengths. The recorder
        // appends to what it has, so a test that records repeatedly must clear in between.
        QList<float> block(frames);
        std::iota(block.begin(), block.end(), 0.0F);
        recorder.record();
        device.mic.hear(block);
        recorder.stop();
    }
    // On a ramp this is the frame at which playing began. Something must have been played, since
    // the first sample is read unconditionally.
    float firstPlayed() { return device.loudspeaker.samples().at(0); }
    qsizetype count(const QString& name) const
    {
        return std::count_if(notes.begin(), notes.end(),
                             [&](const auto& note) { return note.name() == name; });
    }

    support::FakeDevice device;
    mvc::Facade facade{device};
    // The proxy below takes ownership; this pointer is kept just to look at the files and emit
    // events while the proxy lives.
    PatientAdaptor* adaptor = new PatientAdaptor;
    AudioProxy& recorder =
        facade.registerProxy<AudioProxy>(RECORD_PROXY_NAME, true, std::unique_ptr<PatientAdaptor>(adaptor));
    QList<mvc::Notification> notes;
};

} // namespace

TEST_F(Recording, AppendsStereoFramesAndReportsTwiceTheMeanLevel)
{
    recorder.record();
    device.mic.hear({0.5F, -0.5F});
    // The mean size of 0.5 and -0.5 is 0.5, doubled to 1.
    EXPECT_EQ(notes.last().body(INPUT_LEVEL), 1);
    // A second record() while recording stops it. Two frames in stereo are four floats, or 16
    // bytes.
    recorder.record();
    EXPECT_EQ(notes.last().body(RECORDING_STOPPED), 16);
    EXPECT_FALSE(device.mic.isCapturing());

    recorder.record();
    device.mic.hear({0.25F});
    EXPECT_EQ(*recorder.samples(), QList<float>({0.5F, 0.5F, -0.5F, -0.5F, 0.25F, 0.25F}));

    // Muting ends the recording under way and is reported once; record() then does not open the
    // microphone.
    device.mic.setMuted(true);
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_EQ(count(NO_MICROPHONE), 1);
    recorder.record();
    EXPECT_FALSE(device.mic.isCapturing());
}

TEST_F(Recording, WaitsForPermission)
{
    device.mic.permitted = false;
    recorder.record();
    EXPECT_FALSE(recorder.isRecording());

    device.mic.permitted = true;
    // The answer comes as a signal, so changing the flag alone would not reach the recorder.
    emit device.mic.permissionAnswered();
    EXPECT_TRUE(recorder.isRecordEnabled());
}

TEST_F(Recording, AConnectedMicrophoneHearsEveryBlockAndAMutedOneOpensThePrivacySettings)
{
    device.mic.setSilenceLevel(20);
    device.mic.setRate(8);
    device.mic.permitted = false;
    recorder.setMicrophone();
    EXPECT_EQ(device.mic.silenceLevel(), 20) << "a microphone that may not listen is not connected";

    device.mic.permitted = true;
    ASSERT_TRUE(recorder.setMicrophone());
    // Lowered from 20 so that quiet blocks are not held back, like the 0.001 below.
    EXPECT_EQ(device.mic.silenceLevel(), 0);
    EXPECT_EQ(device.mic.rate(), AudioProxy::MICROPHONE_RATE);
    EXPECT_EQ(device.mic.privacySettingsShown, 0);
    recorder.record();
    device.mic.hear({0.001F});
    EXPECT_EQ(recorder.samples()->size(), 2);

    device.mic.setMuted(true);
    EXPECT_FALSE(recorder.setMicrophone());
    EXPECT_EQ(device.mic.privacySettingsShown, 1);
}

TEST(Microphone, KeepsBackBlocksBelowItsSilenceLevel)
{
    audio::SimulatedMicrophone microphone;
    QList<QList<float>> heard;
    QObject::connect(&microphone, &audio::Microphone::samplesCaptured,
                     [&](const QList<float>& block) { heard.append(block); });
    microphone.start();
    microphone.setSilenceLevel(10);
    // At level 10 a block that peaks at 0.09 is dropped. The next one reaches 0.2 and passes
    // whole, including its quiet 0.05.
    microphone.hear({0.05F, -0.09F});
    microphone.hear({0.05F, -0.2F});
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard.first(), QList<float>({0.05F, -0.2F}));
}

TEST_F(Recording, PlaysPausesSeeksAndStartsAgainAfterTheEnd)
{
    recordRamp(44100);
    recorder.play();
    device.time.advance(300ms);
    // Frames handed over before the pause, two floats each; playing has to resume at exactly this
    // one.
    const auto fed = static_cast<float>(device.loudspeaker.samples().size() / 2);
    recorder.pause();
    EXPECT_FALSE(device.loudspeaker.isSounding());
    // A second pause() resumes.
    recorder.pause();
    device.time.advance(2s);
    EXPECT_EQ(firstPlayed(), fed);
    EXPECT_EQ(count(PLAYING_COMPLETE), 1);

    recorder.pause();
    recorder.play();
    device.time.advance(2s);
    EXPECT_EQ(device.loudspeaker.samples().size(), 88200U)
        << "a pause while idle must not silence the next play";

    recorder.seek(100'000);
    recorder.pause();
    EXPECT_FALSE(device.loudspeaker.isSounding());
    recorder.play();
    device.time.advance(100ms);
    // The position is in bytes and falls back to the start of a block of 8192 floats, 32768 bytes.
    // 100000 lies in the fourth block, which starts at 98304, and eight bytes a frame make that
    // frame 12288.
    EXPECT_EQ(firstPlayed(), 98304 / 8);

    // A position far past the end must not hang or fail: playing completes, as the third time in
    // this test.
    recorder.seek(1'000'000'000);
    recorder.play();
    device.time.advance(1s);
    EXPECT_EQ(count(PLAYING_COMPLETE), 3);
}

TEST_F(Recording, ARangeEndsWithinABlockOfItsEndAndIsNoCompletion)
{
    recordRamp(44100);
    // Positions count single floats and are moved up to a whole frame, so 5 becomes 6, the start
    // of frame 3. Two blocks reach 16390, short of 20001, so a third is played.
    recorder.play(5, 20001);
    device.time.advance(2s);
    EXPECT_EQ(firstPlayed(), 3);
    EXPECT_EQ(device.loudspeaker.samples().size(), 3U * 8192);
    EXPECT_EQ(count(PLAYING_COMPLETE), 0);
}

TEST_F(Recording, CutsAreClampedAndAReversedOneCutsNothing)
{
    // Limits count floats, two to a frame: 4 to 8 removes frames 2 and 3. An odd 5 is moved up to
    // 6, so frame 2 goes as a whole.
    for (const auto& [left, right, kept] : {std::tuple(4.0, 8.0, QList<float>{0, 0, 1, 1, 4, 4}),
                                            {-100, 5, {3, 3, 4, 4}},
                                            {4, 1e6, {0, 0, 1, 1}},
                                            {8, 4, {0, 0, 1, 1, 2, 2, 3, 3, 4, 4}}}) {
        recorder.clearWaveform();
        recordRamp(5);
        recorder.cutWaveform(left, right);
        EXPECT_EQ(*recorder.samples(), kept) << left << ' ' << right;
    }
}

TEST_F(Recording, SavesOneExactFileAndALateSaveDoesNotCoverNewerSound)
{
    EXPECT_EQ(support::errorOf([this] { recorder.encodeSamplesToMP3(); }),
              "Attempted to encode mp3 when there was no sample data loaded.");

    recorder.record();
    device.mic.hear(support::tone(1.5));
    recorder.encodeSamplesToMP3();
    // Asked again while the first encoding is under way, this must not start another, as the
    // single start note shows.
    recorder.encodeSamplesToMP3();
    recorder.resetMap3Saved();
    // Newer sound arrives before the first file is ready.
    recordRamp(44100);
    device.time.advance(500ms);
    // Waits in real time as well, because encoding does not depend on the simulated clock alone.
    ASSERT_TRUE(support::waitUntil([this] { return !adaptor->files.isEmpty(); }));
    EXPECT_EQ(count(WAV_ENCODE_START), 1);

    const QList<float> decoded = support::decodeMp3(adaptor->files.first());
    // Exactly the first 1.5 seconds: no padding from the codec and nothing of the ramp.
    EXPECT_EQ(decoded.size(), 1.5 * 88200);
    EXPECT_NEAR(support::pitchOf(decoded), 440, 0.5);

    // This answer belongs to the older sound, so the newer one must still count as unsaved.
    emit adaptor->recorderEvent({lumio::RecorderEvent::SAVE_COMPLETE, QString("first.mp3")});
    EXPECT_FALSE(recorder.isMap3Saved());
}

TEST_F(Recording, ASoundFileReportsItsProgressAsItArrives)
{
    QFile file(support::sourcePath("sample/content/tolva/media/beep.mp3"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray sound = file.readAll();
    std::function<void(const net::Response&)> arrive;
    // Reports progress at once but holds back the answer, so the notes sent during loading can be
    // checked before it arrives.
    device.network.intercept = [&](const net::Request& request, auto, auto answer) {
        request.progress(100, sound.size());
        request.progress(-1, -1);
        arrive = answer;
    };

    AudioProxy& model = facade.registerProxy<AudioProxy>(MODEL_PROXY_NAME);
    model.loadMP3("http://sounds/beep.mp3");
    ASSERT_TRUE(arrive);
    QStringList story;
    for (const mvc::Notification& note : notes) {
        if (note.is(MP3_LOAD_PROGRESS))
            story.append(QString("%1/%2")
                             .arg(note.body(MP3_LOAD_PROGRESS).bytesLoaded)
                             .arg(note.body(MP3_LOAD_PROGRESS).bytesTotal));
        else if (note.name().startsWith("recorder/mp3_load"))
            story.append(note.name());
    }
    EXPECT_EQ(story, QStringList({"recorder/mp3_load_start", QString("100/%1").arg(sound.size())}))
        << "a length that is not known yet gives no share to show";

    arrive({.status = 200, .body = sound});
    // The bytes are announced after the load itself is complete.
    EXPECT_EQ(notes.last().name(), QString(AUDIO_BYTES_READY));
    EXPECT_EQ(count(MP3_LOAD_COMPLETE), 1);
}

TEST(MonoConverter, MixesAndResamplesAcrossPiecesThatCutFrames)
{
    QAudioFormat format;
    format.setSampleRate(48000);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);

    QByteArray stream;
    for (const float value : support::tone(1, 440, 0.8F, 48000)) {
        // The tone is on the left and the right is silent, so mixing halves the peak from 0.8 to
        // 0.4.
        const qint16 frame[] = {audio::toInt16(value), 0};
        stream.append(reinterpret_cast<const char*>(frame), sizeof frame);
    }

    audio::MonoConverter converter(format);
    QList<float> mono;
    // A frame has 4 bytes and 1001 is no multiple of that, so pieces end inside frames and even
    // inside samples. The converter must carry the rest over, or the pitch and length checked
    // below would be off.
    for (qsizetype offset = 0; offset < stream.size(); offset += 1001)
        mono += converter.convert(stream.mid(offset, 1001));
    EXPECT_NEAR(mono.size(), 44100, 1);
    EXPECT_NEAR(support::pitchOf(mono, 1), 440, 0.5);
    EXPECT_NEAR(*std::max_element(mono.begin(), mono.end()), 0.4, 0.01);
}
