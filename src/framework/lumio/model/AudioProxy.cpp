/*
 * Holds one buffer of sound and moves it between the microphone, the speaker and the recorder
 * controls. Captured blocks are appended to the buffer, while the channel pulls blocks from it
 * through feed, starting at the current position. Controls learn of changes by notifications that
 * carry the proxy name. The buffer is a shared pointer: recording grows it in place, whereas
 * cutting, clearing and restoring put a new one in its place and announce it.
 */
#include "framework/lumio/model/AudioProxy.h"

#include "platform/base/Connect.h"
#include "platform/base/Logger.h"
#include "platform/base/Numbers.h"

#include <cmath>

namespace lumio {

using namespace std::chrono_literals;
using namespace RecorderNotifications;

namespace {

const auto logger = base::Logger::of<AudioProxy>();
constexpr auto FIRST_SET_UP_DELAY = 500ms;
/// Playing resumes at a multiple of this many values.
constexpr qsizetype RESUME_GRAIN = 1024;

} // namespace

// The same flag fills two members: m_usesMicrophone keeps what was asked for, while
// m_recordEnabled changes with support, permission and muting.
AudioProxy::AudioProxy(QString name, bool recordEnabled, std::unique_ptr<IRecorderAdaptor> adaptor)
    : Proxy(std::move(name)), m_usesMicrophone(recordEnabled), m_recordEnabled(recordEnabled),
      m_channel(*device().speaker, *device().scheduler), m_recorderAdaptor(std::move(adaptor))
{
}

AudioProxy::~AudioProxy()
{
    // The microphone belongs to the device, so it is stopped only if this proxy is recording with
    // it. Calling stop() instead would also send notifications from a proxy that is being
    // destroyed.
    if (m_isRecording)
        device().microphone->stop();
}

void AudioProxy::onRegister()
{
    listenToAdaptor();
    const audio::Microphone* microphone = device().microphone.get();
    m_recordEnabled = m_usesMicrophone && microphone->isSupported();
    // A proxy that cannot record connects none of the microphone signals below, but it already
    // listens to its adaptor.
    if (!m_recordEnabled)
        return;

    base::on(microphone, &audio::Microphone::samplesCaptured, this,
             [this](const QList<float>& block) { onMicrophoneData(block); });
    base::on(microphone, &audio::Microphone::mutedChanged, this, [this] { onMicrophoneStatus(); });
    // A granted permission runs the set-up again, as the earlier call ended with the request. A
    // refusal stops at the left operand, so it does not ask again.
    base::on(microphone, &audio::Microphone::permissionAnswered, this,
             [this, microphone] { m_recordEnabled = microphone->isPermitted() && setMicrophone(); });
    device().scheduler->after(FIRST_SET_UP_DELAY, this, [this] {
        logger.debug("Setting up the microphone of {0}", proxyName());
        logger.debug("{0} can record: {1}", proxyName(), setMicrophone() ? "yes" : "not yet");
    });
}

qsizetype AudioProxy::sanitizeSamplePosition(double index)
{
    const qsizetype rounded = base::roundToInt(index);
    // The sum is even whatever the input, and that is the left value because samples are stored in
    // pairs. So 8 stays 8, 5 becomes 6 and 7 becomes 10.
    return rounded + rounded % 4;
}

bool AudioProxy::setMicrophone()
{
    audio::Microphone& microphone = *device().microphone;
    // Has to be set first, because hasMicrophone() tests whether this name is empty.
    m_microphoneName = m_usesMicrophone && microphone.isSupported() ? microphone.name() : QString();
    if (hasMicrophone() && !microphone.isPermitted())
        microphone.requestPermission();
    else if (hasMicrophone())
        connectMicrophone(microphone);
    // While the permission request is unanswered this gives false, and record() then returns
    // without starting.
    m_recordEnabled = hasMicrophone() && microphone.isPermitted() && !microphone.isMuted();
    return m_recordEnabled;
}

void AudioProxy::connectMicrophone(audio::Microphone& microphone)
{
    // Every block counts, however quiet, so that the level meter and the recording show the pauses too.
    microphone.setSilenceLevel(0);
    microphone.setRate(MICROPHONE_RATE);
    if (microphone.isMuted())
        microphone.showPrivacySettings();
}

void AudioProxy::onMicrophoneStatus()
{
    m_recordEnabled = !device().microphone->isMuted();
    // Muting ends a running recording, and unmuting does not start it again.
    if (!m_recordEnabled && m_isRecording)
        stop();
    sendNotification(m_recordEnabled ? GOT_MICROPHONE : NO_MICROPHONE);
}

void AudioProxy::record(bool clear)
{
    if (m_isRecording)
        return stop();
    if (!setMicrophone())
        return;

    // Sent as a notification and not called directly. ClearWaveformCommand finds the proxy by the
    // type and empties its buffer.
    if (clear)
        sendNotification({CLEAR_WAVEFORM, proxyName()});
    // Comes after the clearing, so receivers get the buffer that the captured blocks will be
    // appended to.
    sendNotification(AUDIO_BYTES_READY, m_samples, proxyName());
    m_isRecording = true;
    m_isPaused = false;
    device().microphone->start();
    sendNotification({RECORDING_STARTED, proxyName()});
}

void AudioProxy::onMicrophoneData(const QList<float>& block)
{
    // Blocks that arrive while the channel is playing are dropped, although the recording stays
    // on.
    if (!m_isRecording || m_channel.isPlaying())
        return;

    double sum = 0;
    for (const float value : block) {
        // One captured value fills both channels, so a block of 100 values adds 200 to the buffer.
        sum += std::abs(value);
        *m_samples << value << value;
    }
    // The level is twice the mean size of the values: 0.1 and -0.3 add up to 0.4, and 2 * 0.4 / 2
    // gives 0.4.
    sendNotification(INPUT_LEVEL, 2 * sum / static_cast<double>(block.size()), proxyName());
}

void AudioProxy::play(double left, double right)
{
    if (m_samples->isEmpty())
        return;
    // A paused sound skips this, because stop() would set the position back to 0 and lose the
    // place to resume from.
    if (m_hasPlayed && !m_isPaused)
        stop();
    // The default of -1 for both ends fails this test, so playing goes on from the current
    // position. A range hides the playhead, as the channel counts from where it started and not
    // from the start of the buffer.
    if (left != right && left >= 0 && right >= 0) {
        m_suppressPlayheadNotifications = true;
        m_currentSamplesPosition = sanitizeSamplePosition(left);
        m_stopPlayingAtSample = sanitizeSamplePosition(right);
    }

    m_hasPlayed = true;
    m_isPaused = false;
    m_isSeek = false;
    m_channel.start([this](std::span<float> block) { return feed(block); },
                    [this] {
                        endPlayback();
                        sendNotification({PLAYING_COMPLETE, proxyName()});
                    });
}

qsizetype AudioProxy::feed(std::span<float> block)
{
    // The channel's time is turned into an index in the buffer. When notifications are suppressed,
    // -1 stands in for it, while the second value still gives the read position in bytes.
    const double playhead =
        m_suppressPlayheadNotifications ? -1 : audio::framesIn(m_channel.position()) * audio::CHANNELS;
    sendNotification(PLAYHEAD_POSITION, {playhead, m_currentSamplesPosition * qsizetype(sizeof(float))},
                     proxyName());
    if (m_stopPlayingAtSample > 0 && m_currentSamplesPosition >= m_stopPlayingAtSample) {
        stop();
        return 0;
    }

    // The clamp keeps the copy inside both the buffer and the speaker's block. With 300 values
    // left and room for 1024, 300 are copied, and at the end of the buffer the count is 0.
    const qsizetype count =
        std::clamp<qsizetype>(m_samples->size() - m_currentSamplesPosition, 0, std::ssize(block));
    if (count > 0)
        std::copy_n(m_samples->constData() + m_currentSamplesPosition, count, block.begin());
    m_currentSamplesPosition += count;
    // The position counts single values, but the channel is told the number of frames.
    return count / audio::CHANNELS;
}

void AudioProxy::pause()
{
    if (m_channel.isPlaying())
        holdPlayback();
    else if (m_isPaused && !m_isSeek)
        play();
}

void AudioProxy::seek(qsizetype position)
{
    m_isSeek = true;
    // Bytes become an index here, and holdPlayback then rounds it down: byte 20000 is index 5000,
    // and playing resumes at 4096.
    m_currentSamplesPosition =
        std::clamp<qsizetype>(position / qsizetype(sizeof(float)), 0, m_samples->size());
    holdPlayback();
}

void AudioProxy::holdPlayback()
{
    m_channel.stop();
    m_currentSamplesPosition -= m_currentSamplesPosition % RESUME_GRAIN;
    // The channel counts from its own start, which is no longer the buffer's.
    m_suppressPlayheadNotifications = true;
    m_isPaused = true;
}

void AudioProxy::endPlayback()
{
    // m_hasPlayed stays set, so a later stop() comes through here again and rewinds a position
    // that a range or seek has left behind.
    m_channel.stop();
    m_currentSamplesPosition = 0;
    m_stopPlayingAtSample = 0;
    m_suppressPlayheadNotifications = false;
    m_isPaused = false;
    sendNotification(PLAYHEAD_POSITION, {}, proxyName());
}

void AudioProxy::stop()
{
    if (m_hasPlayed || m_isPaused)
        endPlayback();
    // The flag is cleared before the notification goes out, so a receiver that calls stop() again
    // does not cause a second RECORDING_STOPPED.
    if (std::exchange(m_isRecording, false)) {
        device().microphone->stop();
        sendNotification(RECORDING_STOPPED, byteLength(), proxyName());
    }
}

void AudioProxy::cutWaveform(double left, double right)
{
    const auto inside = [this](double index) {
        return std::clamp<qsizetype>(sanitizeSamplePosition(index), 0, m_samples->size());
    };
    // Keeps what lies before the left end and from the right end on. Cutting 20 to 41 out of 100
    // values moves 41 to 42 and leaves 20 + 58 = 78. Ends outside the buffer are clamped to it.
    if (inside(left) < inside(right))
        replaceSamples(m_samples->first(inside(left)) + m_samples->sliced(inside(right)));
}

void AudioProxy::clearWaveform()
{
    replaceSamples({});
}

void AudioProxy::replaceSamples(QList<float> samples)
{
    // A new list is made and the old one is left untouched, because m_setAside may still point to
    // it.
    m_samples = std::make_shared<QList<float>>(std::move(samples));
    sendNotification(AUDIO_BYTES_READY, m_samples, proxyName());
}

void AudioProxy::setRecordingAside()
{
    stop();
    // A second call before the restore keeps the first sound, and what was recorded in between is
    // dropped by the clearing below.
    if (!m_setAside)
        m_setAside = {m_samples, isMap3Saved()};
    clearWaveform();
}

void AudioProxy::restoreRecording()
{
    stop();
    if (const auto earlier = std::exchange(m_setAside, std::nullopt)) {
        // The restored sound gets a new edition number, and if it had been saved, that number is
        // marked as saved. With edition 3 both become 4, so isMap3Saved() is true again.
        resetMap3Saved();
        if (earlier->isSaved)
            m_savedEdition = m_edition;
        replaceSamples(*earlier->samples);
    }
}

void AudioProxy::detachControl()
{
    if (--m_controls == 0)
        stop();
}

void AudioProxy::handTo(const QString& learner)
{
    // The new learner is stored in the same step as the comparison. The same id leaves the sound
    // alone.
    if (std::exchange(m_learner, learner) == learner)
        return;
    // The sound set aside goes too, or restoreRecording could bring back the previous learner's
    // voice.
    m_setAside.reset();
    resetMap3Saved();
    clearWaveform();
}

} // namespace lumio
