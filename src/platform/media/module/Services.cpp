// A module of its own: it links Qt Multimedia and the MP3 codecs, which the application must not load before
// it first needs them.

#include "platform/media/module/Parts.h"

#include <QAudioSink>
#include <QAudioSource>
#include <QMediaDevices>
#include <QPointer>

namespace media {

namespace {

using namespace std::chrono_literals;

/// Carries on in silence when its device fails or is unplugged.
class SinkOutput final : public audio::SilentOutput {
public:
    explicit SinkOutput(const QAudioDevice& device) : m_sink(device, format())
    {
        // bytesForDuration() takes microseconds, so the 200 ms are passed as 200000. The size has
        // to be set before start() to take effect.
        m_sink.setBufferSize(format().bytesForDuration(std::chrono::microseconds(BUFFER).count()));
        // Without an argument start() works in push mode: it returns a device to write into, or
        // null on failure, and then isWorking() is false from the outset.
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
        // More sound is wanted only when the sink has taken every byte handed over and the caller
        // holds less than 400 ms, twice the sink's own buffer.
        return m_unwritten.isEmpty() && framesQueued < audio::framesIn(2 * BUFFER);
    }

    // Converts to the 16-bit samples that format() promised the sink and appends them behind any
    // bytes still waiting, which keeps them in order. With no working device the samples are
    // dropped.
    void write(std::span<const float> samples) override
    {
        if (!isWorking())
            return;
        for (const float sample : samples) {
            const qint16 value = audio::toInt16(sample);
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
        format.setSampleRate(audio::SAMPLE_RATE);
        format.setChannelCount(audio::CHANNELS);
        format.setSampleFormat(QAudioFormat::Int16);
        return format;
    }

    // False when start() gave no stream or once the sink has stopped. A sink that is merely idle
    // for want of data still counts as working, or the first gap in the sound would silence it.
    bool isWorking() const { return m_stream && m_sink.state() != QAudio::StoppedState; }

    // Writes no more than the sink has room for and removes from the front only what it accepted.
    // With 1000 bytes waiting and 600 free, at most 600 go and the rest stay for the next call.
    void flush()
    {
        const qsizetype room = std::min(m_sink.bytesFree(), m_unwritten.size());
        // A failed write returns -1, which is raised to 0 so that nothing is removed.
        if (room > 0)
            m_unwritten.remove(0, std::max<qint64>(0, m_stream->write(m_unwritten.constData(), room)));
    }

    QAudioSink m_sink;
    // Belongs to the sink. It turns null if the sink deletes the device, and isWorking() notices.
    QPointer<QIODevice> m_stream;
    QByteArray m_unwritten;
};

// Prefers mono float at `rate`. The fallback may differ in rate, channels and sample type, so
// whoever reads the captured bytes must go by format() and not by what was asked for.
QAudioFormat captureFormat(const QAudioDevice& device, int rate)
{
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Float);
    return device.isFormatSupported(format) ? format : device.preferredFormat();
}

// Passes on bytes from the default input as they arrive. A failure, even one to start, is reported
// through `stopped` from the event loop and never from within the constructor.
class SourceCapture final : public Capture {
public:
    SourceCapture(int rate, std::function<void(const QByteArray&)> captured, std::function<void()> stopped)
    {
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        m_source = new QAudioSource(device, captureFormat(device, rate));

        // What was queued before the capture ended must not reach its owner after it.
        const auto checkForFailure = [source = m_source, stopped, alive = m_alive] {
            // The state is read when the queued check runs, not when the change was signalled, so
            // changes to other states report nothing.
            if (*alive && source->state() == QAudio::StoppedState)
                stopped();
        };
        QObject::connect(m_source, &QAudioSource::stateChanged, m_source, checkForFailure,
                         Qt::QueuedConnection);
        if (QIODevice* stream = m_source->start()) {
            QObject::connect(stream, &QIODevice::readyRead, m_source, [stream, captured, alive = m_alive] {
                if (*alive)
                    captured(stream->readAll());
            });
        } else {
            // A source that never started may have no change of state to signal, so the check is
            // posted by hand.
            QMetaObject::invokeMethod(m_source, checkForFailure, Qt::QueuedConnection);
        }
    }

    ~SourceCapture() override
    {
        *m_alive = false;
        // Disconnected before stop(), whose own change of state would otherwise look like a
        // failure. The source is deleted later because `captured` may destroy this capture while
        // the source is still emitting.
        m_source->disconnect();
        m_source->stop();
        m_source->deleteLater();
    }

    QAudioFormat format() const override { return m_source->format(); }

private:
    QAudioSource* m_source;
    // The lambdas hold their own reference, so they can still read the flag after this object is
    // gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

/// Stands for a capture where there is no sound server to capture from.
class FailedCapture final : public Capture {
public:
    explicit FailedCapture(std::function<void()> stopped)
    {
        // Queued, so the caller has its object before it hears of the end. Destroying this capture
        // first also destroys `m_owner` and so cancels the call.
        QMetaObject::invokeMethod(&m_owner, std::move(stopped), Qt::QueuedConnection);
    }

    QAudioFormat format() const override { return {}; }

private:
    QObject m_owner;
};

// Without a reachable sound server the speaker and the input watcher are null and the input name
// is empty, but capture() still returns an object, which reports its end later.
class QtServices final : public Services {
public:
    std::unique_ptr<audio::Output> openSpeaker() override
    {
        if (!isSoundServerReachable())
            return nullptr;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        return device.isNull() ? nullptr : std::make_unique<SinkOutput>(device);
    }

    QString inputName() const override
    {
        if (!isSoundServerReachable())
            return {};
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        // A device without a description goes by its id; with no input at all both are empty, and
        // so is the name.
        return device.description().isEmpty() ? QString(device.id()) : device.description();
    }

    std::unique_ptr<QObject> watchInputs(std::function<void()> changed) override
    {
        if (!isSoundServerReachable())
            return nullptr;
        // The watcher is the QMediaDevices object itself, so the caller ends the notices by
        // destroying it.
        auto devices = std::make_unique<QMediaDevices>();
        QObject::connect(devices.get(), &QMediaDevices::audioInputsChanged, devices.get(),
                         std::move(changed));
        return devices;
    }

    std::unique_ptr<Capture> capture(int rate, std::function<void(const QByteArray&)> captured,
                                     std::function<void()> stopped) override
    {
        if (!isSoundServerReachable())
            return std::make_unique<FailedCapture>(std::move(stopped));
        return std::make_unique<SourceCapture>(rate, std::move(captured), std::move(stopped));
    }

    std::unique_ptr<Player> openPlayer(const QUrl& url, QObject* videoOutput, QObject* parent,
                                       Player::Events events) override
    {
        return openQtPlayer(url, videoOutput, parent, std::move(events));
    }

    QByteArray encodeMp3(const QByteArray& wav, const std::function<bool(int)>& progress) override
    {
        return encodeWithLame(wav, progress);
    }

    std::unique_ptr<Mp3Stream> decodeMp3(const QByteArray& file) override { return decodeWithMpg123(file); }
};

} // namespace

} // namespace media

// C linkage keeps the symbol unmangled, so it can be looked up by this name at run time. The
// services are built on the first call and shared by later ones; the caller must not delete them.
extern "C" Q_DECL_EXPORT media::Services* bandwiseMediaServices()
{
    static media::QtServices services;
    return &services;
}
