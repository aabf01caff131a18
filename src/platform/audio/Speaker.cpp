#include "platform/audio/Speaker.h"

#include "platform/base/Logger.h"

#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>

namespace audio {

using namespace std::chrono_literals;

namespace {

const auto logger = base::Logger::of<Speaker>();

class SilentOutput : public Output {
public:
    bool isHungry(qint64 framesQueued) override { return framesQueued < framesIn(50ms); }
    void write(std::span<const float> /*samples*/) override {}
};

class KeepingOutput final : public SilentOutput {
public:
    explicit KeepingOutput(std::shared_ptr<std::vector<float>> kept) : m_kept(std::move(kept)) {}

    void write(std::span<const float> samples) override
    {
        m_kept->insert(m_kept->end(), samples.begin(), samples.end());
    }

private:
    std::shared_ptr<std::vector<float>> m_kept;
};

/// Carries on in silence when its device fails or is unplugged.
class SinkOutput final : public SilentOutput {
public:
    explicit SinkOutput(const QAudioDevice& device) : m_sink(device, format())
    {
        m_sink.setBufferSize(format().bytesForDuration(std::chrono::microseconds(BUFFER).count()));
        m_stream = m_sink.start();
    }

    bool isHungry(qint64 framesQueued) override
    {
        if (!isWorking())
            return SilentOutput::isHungry(framesQueued);
        flush();
        // A device that stalls without an error must not hold the sound back for good.
        if (framesQueued == 0)
            m_unwritten.clear();
        return m_unwritten.isEmpty() && framesQueued < framesIn(2 * BUFFER);
    }

    void write(std::span<const float> samples) override
    {
        if (!isWorking())
            return;
        for (const float sample : samples) {
            const qint16 value = toInt16(sample);
            m_unwritten.append(reinterpret_cast<const char*>(&value), sizeof value);
        }
        flush();
    }

    device::Milliseconds latency() const override { return BUFFER; }

private:
    static constexpr auto BUFFER = 200ms;

    static QAudioFormat format()
    {
        QAudioFormat format;
        format.setSampleRate(SAMPLE_RATE);
        format.setChannelCount(CHANNELS);
        format.setSampleFormat(QAudioFormat::Int16);
        return format;
    }

    bool isWorking() const { return m_stream && m_sink.state() != QAudio::StoppedState; }

    void flush()
    {
        const qsizetype room = std::min(m_sink.bytesFree(), m_unwritten.size());
        if (room > 0)
            m_unwritten.remove(0, std::max<qint64>(0, m_stream->write(m_unwritten.constData(), room)));
    }

    QAudioSink m_sink;
    QPointer<QIODevice> m_stream;
    QByteArray m_unwritten;
};

} // namespace

std::unique_ptr<Output> SystemSpeaker::open()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (!device.isNull())
        return std::make_unique<SinkOutput>(device);
    logger.info("There is no audio device; the sound runs silently");
    return std::make_unique<SilentOutput>();
}

std::unique_ptr<Output> SimulatedSpeaker::open()
{
    m_samples = std::make_shared<std::vector<float>>();
    return std::make_unique<KeepingOutput>(m_samples);
}

} // namespace audio
