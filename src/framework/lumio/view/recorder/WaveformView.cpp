/*
 * Turns button presses into events for a listener to act on, and shows what the setters are then
 * told about the sound. A buffer goes to the renderer, which is made on first use, and also feeds
 * the texts and the scrub range, which are worked out from its size at each read. lookChanged
 * renames the state, statusChanged covers the texts and buttons, and scrubChanged the scrub bar.
 */
#include "framework/lumio/view/recorder/WaveformView.h"

#include "framework/lumio/view/recorder/LevelMeter.h"
#include "framework/lumio/view/recorder/WaveformRenderer.h"
#include "framework/util/DateUtil.h"
#include "platform/base/Numbers.h"
#include "platform/device/Device.h"

namespace lumio {

using namespace std::chrono_literals;

namespace {

constexpr double BYTES_PER_SECOND = audio::SAMPLE_RATE * audio::CHANNELS * sizeof(float);
/// How many bytes of the buffer make about one kilobyte of MP3.
constexpr double BYTES_PER_MP3_KILOBYTE = 22000;

} // namespace

WaveformView::WaveformView()
{
    // No signal has fired yet, so the first state is set by hand.
    updateState();
    connect(this, &WaveformView::lookChanged, this, &WaveformView::updateState);
    connect(this, &WaveformView::copyChanged, this, &WaveformView::statusChanged);
}

void WaveformView::play()
{
    // Without samples there is nothing to pause. The flag is set before the event, so that a
    // listener's showPlayhead() has the last word.
    setOffersPause(scrubMaximum() > 0);
    raise(WaveformEvent::PLAY);
}

void WaveformView::pause()
{
    setOffersPause(false);
    raise(WaveformEvent::PAUSE);
}

void WaveformView::seek(qreal bytes)
{
    // The event carries no position, so the value must be stored before it is raised for a
    // listener to read.
    m_scrubValue = bytes;
    setOffersPause(false);
    raise(WaveformEvent::SEEK);
}

WaveformRenderer& WaveformView::waveformRenderer()
{
    if (!m_renderer) {
        m_renderer = new WaveformRenderer(*device().scheduler);
        m_renderer->setParent(this);
        m_renderer->sampleRate = audio::SAMPLE_RATE;
        connect(this, &WaveformView::gainChanged, m_renderer,
                [this] { m_renderer->setPlaybackGain(m_gain); });
        emit rendererChanged();
    }
    return *m_renderer;
}

QQuickItem* WaveformView::rendererItem() const
{
    return m_renderer;
}

void WaveformView::reset()
{
    WaveformRenderer& display = waveformRenderer();
    // setShowSamples() sets the right bound as an index counted from 0, so the window has its full
    // width only with the left bound at 0. At a rate of 44100, 5 seconds are 220500 frames and the
    // bound is 441000.
    display.setLeftSample(0);
    display.setShowSamples(SECONDS_TO_SHOW * display.sampleRate);
    display.followMode = true;
    display.clearSelection();
}

void WaveformView::updateState()
{
    setCurrentState(QString(hasRecordLook() ? "record" : "playback") +
                    (m_minimized ? "_minimized" : "_full"));
}

void WaveformView::setRecordEnabled(bool enabled)
{
    base::assign(this, m_isRecordEnabled, enabled, &WaveformView::lookChanged);
}

void WaveformView::setRecordHide(bool hide)
{
    base::assign(this, m_isRecordHide, hide, &WaveformView::lookChanged);
}

void WaveformView::setCompareEnabled(bool enabled)
{
    base::assign(this, m_isCompareEnabled, enabled, &WaveformView::statusChanged);
}

void WaveformView::setSamples(SampleBuffer samples)
{
    m_samples = std::move(samples);
    waveformRenderer().setData(m_samples);
    emit statusChanged();
}

void WaveformView::setRecording(bool recording)
{
    m_isRecording = recording;
    waveformRenderer().setRecording(recording);
    // A recording that starts within 100 ms of the last one's end must not have its buttons
    // enabled by the earlier timer.
    m_enableTimer.stop();
    if (recording) {
        m_transportEnabled = false;
    } else {
        m_enableTimer.startOnce(*device().scheduler, 100ms, [this] {
            base::assign(this, m_transportEnabled, true, &WaveformView::statusChanged);
        });
    }
    emit statusChanged();
}

void WaveformView::showPlayhead(const PlayheadPosition& position)
{
    waveformRenderer().setPlayheadPosition(position.playHeadPosition);
    // The renderer takes an index into the buffer, the scrub bar a position in bytes.
    m_scrubValue = static_cast<qreal>(position.samplePosition);
    setOffersPause(position.samplePosition != 0);
}

void WaveformView::setOffersPause(bool offers)
{
    m_offersPause = offers;
    // Emitted even for an unchanged flag, because callers set m_scrubValue just before and rely on
    // this signal to announce it.
    emit scrubChanged();
}

void WaveformView::showInputLevel(double level)
{
    if (auto* meter = part<LevelMeter>("levelMeter"))
        meter->setLevel(level);
}

void WaveformView::showSaved(const QString& fileName)
{
    base::assign(this, m_savedFileName, fileName, &WaveformView::statusChanged);
    // The timer clears the name through this same method, and the empty name starts no further
    // timer.
    if (!fileName.isEmpty())
        m_savedTimer.startOnce(*device().scheduler, 5s, [this] { showSaved({}); });
}

QString WaveformView::mp3FileSizeText() const
{
    if (m_isRecording)
        return copy("recorderRecording");
    // 2200000 bytes of samples give 100.
    const int kilobytes = base::roundToInt(scrubMaximum() / BYTES_PER_MP3_KILOBYTE);
    return m_samples ? copy("recorderFileSize", {{"size", kilobytes}}) : "-";
}

QString WaveformView::durationText() const
{
    if (m_isRecording)
        return {};
    const QString seconds = QString::number(scrubMaximum() / BYTES_PER_SECOND, 'f', 1);
    return m_samples ? copy("recorderDuration", {{"seconds", seconds}}) : "-";
}

qreal WaveformView::scrubMaximum() const
{
    // The buffer counts floats, so 1000 samples make 4000 bytes.
    return m_samples ? static_cast<qreal>(m_samples->size() * sizeof(float)) : 0;
}

QString WaveformView::scrubText(qreal bytes) const
{
    return util::DateUtil::secondsToHMS(bytes / BYTES_PER_SECOND, false, false);
}

} // namespace lumio
