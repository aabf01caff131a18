/*
 * Drives the recorder panel as a learner would and checks what it shows, holds and writes to disk.
 * Sound comes in through the microphone, is held by the proxy under RECORD_PROXY_NAME, and goes
 * out through the loudspeaker or into an MP3 file; the model answer it is compared with has a
 * proxy of its own. openSpeakingExercise() brings up the panel, which say() and saveAndWaitFor()
 * need. The last test replaces the simulated devices with the system's own and runs them against a
 * sound server.
 */
#include "framework/common/CommonNotifications.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/AudioProxy.h"
#include "framework/lumio/view/recorder/RecorderView.h"
#include "framework/lumio/view/recorder/WaveformRenderer.h"
#include "platform/audio/SystemMicrophone.h"
#include "platform/ui/TitleWindow.h"
#include "tests/support/AppTest.h"
#include "tests/support/Paths.h"
#include "tests/support/PrivateSoundServer.h"
#include "tests/support/Tone.h"

#include <QDir>

using namespace lumio::RecorderNotifications;

namespace {

class Recorder : public support::AppTest {
protected:
    void openSpeakingExercise()
    {
        signIn();
        openItem("speaking/listen-and-repeat.xml");
        send(lumio::LXNotifications::RECORDER_SHOW);
    }
    // The simulated microphone takes the whole sound at once, whatever its length, so a recording
    // of several seconds costs only 100 ms of virtual time.
    void say(const QList<float>& sound)
    {
        tap("recordButton");
        device.mic.hear(sound);
        tap("recordWaveformView/stopButton");
        advance(100ms);
    }
    // The progress text is checked straight after the tap, before time moves on. A failed ASSERT
    // in here ends only this method, and the test carries on after the call.
    void saveAndWaitFor(const QString& outcome)
    {
        tap("saveButton");
        EXPECT_EQ(textOf("progressLabel"), "Processing data...");
        advance(500ms);
        ASSERT_TRUE(support::waitUntil([&] { return sees(outcome); }));
    }
    lumio::AudioProxy& recording() const { return proxy<lumio::AudioProxy>(RECORD_PROXY_NAME); }
    QString panelState() const { return view<lumio::RecorderView>()->currentState(); }
    QFileInfoList savedFiles() const
    {
        // Hidden files are listed too, so a temporary one left behind by a save would upset the
        // count.
        return QDir(device.musicFolder.path()).entryInfoList(QDir::Files | QDir::Hidden);
    }
};

} // namespace

TEST_F(Recorder, RecordsComparesAndSavesWithoutOverwriting)
{
    openSpeakingExercise();
    tap("recordButton");
    // A second tap while recording must change nothing: the panel goes on recording and play stays
    // off.
    tap("recordButton");
    advance(200ms);
    EXPECT_EQ(textOf("richText"), "Recording...");
    EXPECT_FALSE(item("recordWaveformView/playButton").isEnabled());

    QFile voice(support::sourcePath("sample/content/tolva/media/sleep-1.mp3"));
    voice.open(QIODevice::ReadOnly);
    const QList<float> stereo = support::decodeMp3(voice.readAll());
    // The decoded sound holds left and right in turn, so one channel is found at the even places:
    // mono[5] is stereo[10]. value() gives 0 past the end, which would fill up a short file with
    // silence.
    QList<float> mono(3 * 44100);
    for (qsizetype i = 0; i < mono.size(); ++i)
        mono[i] = stereo.value(2 * i);
    say(mono);
    // The size follows from 16 kb a second, so 3.0 seconds make 48. The 200 ms before the speech
    // add nothing, because the microphone was given no sound then.
    EXPECT_EQ(textOf("richText"), "MP3 file size 48kb\nDuration 3.0s");

    EXPECT_FALSE(item("compareButton").isEnabled());
    drag(centreOf(item("moveArea")), {512, 760});
    // Compare is off until the exercise's own sound has been played, which gives the panel its
    // model answer.
    tap("playComponent");
    tap("compareButton");
    EXPECT_EQ(panelState(), "compare");
    // The model answer lasts 13.3 seconds, in a file at half the recorder's rate.
    EXPECT_NEAR(double(proxy<lumio::AudioProxy>(MODEL_PROXY_NAME).samples()->size()) / 88200, 13.3, 0.1);
    tap("compareWaveformView/playButton");
    advance(4s);
    screenshot("recorder-compare");

    saveAndWaitFor("savedNotice");
    screenshot("recorder-saved");
    EXPECT_EQ(panelState(), "compare");
    // A notice from the first save that was still on the screen would satisfy the second wait at
    // once, so time is given for it to go.
    advance(5s);
    saveAndWaitFor("savedNotice");
    ASSERT_EQ(savedFiles().size(), 2);
    EXPECT_EQ(savedFiles()[0].size(), savedFiles()[1].size());

    tap("recordWaveformView/minButton");
    screenshot("recorder-minimised");
    tap("newButton");
    EXPECT_TRUE(recording().samples()->isEmpty()) << "a saved recording is cleared without a question";
}

TEST_F(Recorder, TheRecordControlTurnsCompactOnlyWhenMinimisedAndItsKeysStayEasyToHit)
{
    openSpeakingExercise();
    const QQuickItem& control = item("recordWaveformView");
    EXPECT_EQ(control.height(), 200);
    tap("recordWaveformView/minButton");
    ASSERT_EQ(control.height(), 28);
    screenshot("recorder-compact");

    // Progress and a lost microphone leave the look as it was; only maximising changes it back.
    for (const mvc::Notification& note :
         {mvc::Notification(MP3_LOAD_START), mvc::Notification(MP3_LOAD_COMPLETE),
          mvc::Notification(NO_MICROPHONE)}) {
        send(note);
        EXPECT_EQ(control.height(), 28) << note.name().toStdString();
    }
    ASSERT_EQ(panelState(), "nomic");
    view<lumio::RecorderView>()->setCurrentState("compare");
    EXPECT_EQ(control.height(), 28);
    view<lumio::RecorderView>()->setCurrentState("minimized");

    // A key drawn as low as the row still takes a finger's tap just above it.
    const QQuickItem& record = item("recordWaveformView/recordButton");
    EXPECT_EQ(record.height(), 28);
    // This point lies 6 above the key's upper edge, outside its drawn height of 28.
    tapAt(record.mapToScene({record.width() / 2, -6}));
    ASSERT_TRUE(recording().isRecording());
    // A key that is off is greyed, not faded.
    const QQuickItem& play = item("recordWaveformView/playButton");
    EXPECT_FALSE(play.isEnabled());
    EXPECT_EQ(play.opacity(), 1);
    // A QColor made from a plain RGB number is opaque, so the comparison would also fail on a
    // see-through grey.
    EXPECT_EQ(play.property("symbolColor").value<QColor>(), QColor(0xCCCCCC));

    tap("recordWaveformView/maxButton");
    EXPECT_EQ(control.height(), 200);
}

TEST_F(Recorder, TheWindowIsCalledRecorderInEveryLanguage)
{
    device.runtime.language = "zh-CN";
    launch();
    openSpeakingExercise();
    EXPECT_EQ(view<ui::TitleWindow>()->title(), "Recorder");
    // The title property alone does not prove what is drawn, so the text is looked for on the
    // screen as well.
    EXPECT_TRUE(sees("text=Recorder"));
}

TEST_F(Recorder, AFailedSaveOrLoadKeepsTheRecordingAndThePanel)
{
    openSpeakingExercise();
    say(support::tone(0.5));
    // /dev/null is a device and not a folder, so nothing can be created beneath it, whatever
    // rights the test runs with.
    device.saver.folder() = "/dev/null/music";
    saveAndWaitFor("errorView");
    EXPECT_TRUE(textOf("errorMessage").startsWith("The recording could not be saved (ioError "));
    tap("errorView/closeButton");
    EXPECT_EQ(device.system.exits, 0);

    for (const QString file : {"missing.mp3", "sunrise.svg"}) {
        // One file is missing and the other is a picture. After either, the panel has to be in its
        // full view and not in a comparison without a model answer.
        send({COMPARE_TO, server.url("/content/tolva/media/" + file)});
        EXPECT_EQ(panelState(), "full");
    }
    send(WAV_ENCODE_START);
    // The encoder's failure is acted out with its notifications, a start followed by the error, so
    // no real encoder has to fail.
    send({MP3_ENCODE_ERROR, QString("The encoder ran out of memory"), RECORD_PROXY_NAME});
    EXPECT_EQ(panelState(), "full");

    tap("newButton");
    tap("noButton");
    // Answering no keeps the half second, 44100 of the 88200 values that make up a second.
    EXPECT_EQ(recording().samples()->size(), 44100);
    tap("newButton");
    tap("yesButton");
    EXPECT_TRUE(recording().samples()->isEmpty());
}

TEST_F(Recorder, AnEmptyAnswerShowsNoProgressRatherThanNoNumber)
{
    openSpeakingExercise();
    const auto* panel = view<lumio::RecorderView>();
    std::vector<qreal> shown;
    // The value is noted at each change, since a wrong one in between could be gone again by the
    // end.
    QObject::connect(panel, &lumio::RecorderView::progressChanged,
                     [&] { shown.push_back(panel->property("progress").toReal()); });
    server.serve("/content/tolva/media/empty.mp3", "");
    send({COMPARE_TO, server.url("/content/tolva/media/empty.mp3")});
    settle();
    send(MP3_LOAD_START);
    // Nothing out of nothing is 0 / 0, which in floating point is not a number. Such a value
    // equals nothing, so the comparison with 0 below would fail on it.
    send({MP3_LOAD_PROGRESS, {0, 0}});
    // Without a single change noted, the loop would pass without checking anything.
    ASSERT_FALSE(shown.empty());
    for (const qreal progress : shown)
        EXPECT_EQ(progress, 0);
}

TEST_F(Recorder, EachControlKeepsToItsOwnSound)
{
    signIn();
    // The steps of openSpeakingExercise() are written out in this test, so that each proxy has a
    // status of its own before the panel is shown.
    recording().audioStatus = "Headset";
    proxy<lumio::AudioProxy>(MODEL_PROXY_NAME).audioStatus = "Speaker";
    openItem("speaking/listen-and-repeat.xml");
    send(lumio::LXNotifications::RECORDER_SHOW);
    say(support::tone(1));
    tap("playComponent");
    tap("compareButton");
    ASSERT_EQ(textOf("compareWaveformView/richText"), "MP3 file size 213kb\nDuration 13.3s");
    EXPECT_EQ(item("recordWaveformView").property("audioStatus"), "Headset");
    EXPECT_EQ(item("compareWaveformView").property("audioStatus"), "") << "it records nothing";

    send({CLEAR_WAVEFORM, MODEL_PROXY_NAME});
    EXPECT_EQ(textOf("compareWaveformView/richText"), "MP3 file size 0kb\nDuration 0.0s");
    EXPECT_EQ(textOf("recordWaveformView/richText"), "MP3 file size 16kb\nDuration 1.0s");
    // The range covers 44100 of the 88200 values, so half a second is left, which is 8 kb at 16 a
    // second.
    send({CUT_WAVEFORM, lumio::SampleRange{0, 44100}, RECORD_PROXY_NAME});
    EXPECT_EQ(textOf("recordWaveformView/richText"), "MP3 file size 8kb\nDuration 0.5s");

    tap("recordWaveformView/helpButton");
    EXPECT_EQ(device.browser.opened, QStringList{"https://www.example.com/bandwise/help/recorder"});

    device.mic.setMuted(true);
    EXPECT_EQ(panelState(), "nomic");
    device.mic.setMuted(false);
    EXPECT_TRUE(recording().isRecordEnabled());
}

TEST_F(Recorder, ClosingStopsTheMicrophoneAndTheVoiceStaysWithItsLearner)
{
    openSpeakingExercise();
    tap("recordButton");
    device.mic.hear(support::tone(0.5));
    tap("closeButton");
    EXPECT_FALSE(device.mic.isCapturing());

    signOut();
    openSpeakingExercise();
    // The same learner finds the half second again, so neither closing the panel nor signing out
    // discarded it.
    EXPECT_EQ(textOf("richText"), "MP3 file size 8kb\nDuration 0.5s");

    tap("recordButton");
    signOut();
    EXPECT_FALSE(device.mic.isCapturing());
    EXPECT_FALSE(sees("recorderView"));
    signIn(MEI);
    EXPECT_TRUE(recording().samples()->isEmpty());
}

TEST_F(Recorder, AnAnonymousLearnerNeverGetsTheVoiceOfTheOneBefore)
{
    // A title that blocks signing in is used without an account. This server answers that a sign-out need
    // not end the run, so the next learner comes in anonymously too.
    server.backend().title("52").setAttribute("loginModifier", "1");
    editConfig("52,53", "52");
    server.answer("logout", amf::Value::object({{"justAnonymous", false}}));
    openSpeakingExercise();
    say(support::tone(0.5));
    ASSERT_FALSE(recording().samples()->isEmpty());

    signOut();
    ASSERT_EQ(appState(), "title");
    // One sign-in is the test's own and the other follows the sign-out. This shows that a next
    // learner really came in before the recording is found empty.
    EXPECT_EQ(sent(common::CommonNotifications::LOGGED_IN).size(), 2);
    EXPECT_TRUE(recording().samples()->isEmpty());
}

TEST_F(Recorder, SigningOutSilencesTheModelAnswer)
{
    openSpeakingExercise();
    say(support::tone(0.5));
    drag(centreOf(item("moveArea")), {512, 760});
    tap("playComponent");
    tap("compareButton");
    ASSERT_EQ(panelState(), "compare");
    tap("compareWaveformView/playButton");
    advance(1s);
    // The sound has to be heard first, or the silence after signing out would prove nothing.
    ASSERT_TRUE(device.loudspeaker.isSounding());

    signOut();
    EXPECT_FALSE(device.loudspeaker.isSounding());
}

TEST_F(Recorder, SaysWhyItCannotRecord)
{
    device.runtime.language = "zh-CN";
    openSpeakingExercise();
    // The microphone disappears only after the panel has opened, so it is the tap on record that
    // has to notice the loss.
    device.mic.deviceName.clear();
    tap("recordButton");
    EXPECT_TRUE(textOf("moreDetailsLabel").startsWith("未找到麦克风"));
    EXPECT_TRUE(item("recordWaveformView/playButton").isEnabled());
    screenshot("recorder-no-microphone-zh");
}

TEST_F(Recorder, ATonePassesThroughARealMicrophoneSpeakerAndFile)
{
    // The devices are looked at before the sound system has started, as a tablet may do.
    device.microphone = std::make_unique<audio::SystemMicrophone>();
    device.speaker = std::make_unique<audio::SystemSpeaker>();
    EXPECT_EQ(device.microphone->name(), "");
    device.speaker->open();

    support::PrivateSoundServer soundServer;
    openSpeakingExercise();
    // The full view shows that a microphone was found, although the same device had no name before
    // the server started.
    ASSERT_EQ(panelState(), "full");

    soundServer.speakIntoMicrophone(support::tone(60));
    tap("recordButton");
    ASSERT_TRUE(support::waitUntil([this] {
        const QList<float>& samples = *recording().samples();
        // Only values above 0.1 are counted, so silence before the tone arrives does not end the
        // wait too soon.
        return std::count_if(samples.begin(), samples.end(), [](float value) { return value > 0.1F; }) >
               44100;
    }));
    tap("recordWaveformView/stopButton");
    advance(100ms);
    EXPECT_NEAR(support::pitchOf(*recording().samples()), 440, 2);
    const auto bars = view<lumio::WaveformRenderer>()->bars();
    // 128 times 0.707 is about 90.5, so bars between roughly 80.5 and 100.5 high count as the
    // tone's.
    const auto hasTheTonesHeight = [](const QRectF& bar) { return qAbs(bar.height() - 128 * 0.707) < 10; };
    EXPECT_GT(std::count_if(bars.begin(), bars.end(), hasTheTonesHeight), 100);
    screenshot("recorder-tone");

    // Virtual time keeps pace with the sound card here, since that is what takes the sound.
    soundServer.listenToSpeaker();
    tap("recordWaveformView/playButton");
    QElapsedTimer pace;
    pace.start();
    ASSERT_TRUE(support::waitUntil([&] {
        // restart() returns the milliseconds since the last try and begins a new count, so the
        // steps add up to the real time with none counted twice.
        device.time.advance(device::Milliseconds(pace.restart()));
        return !sent(PLAYING_COMPLETE).isEmpty();
    }));
    EXPECT_NEAR(support::pitchOf(soundServer.heard(), 1), 440, 2);

    saveAndWaitFor("savedNotice");
    // With no saved file, value(0) gives an empty entry and the check on open() fails, where an
    // index would run past the end of the list.
    QFile file(savedFiles().value(0).filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<float> saved = support::decodeMp3(file.readAll());
    // MP3 stores sound in frames of fixed length and encoders add padding, so equal counts show
    // that none of it is left in the decoded sound.
    EXPECT_EQ(saved.size(), recording().samples()->size());
    EXPECT_NEAR(support::pitchOf(saved), 440, 2);
}
