#include "platform/audio/SystemMicrophone.h"

#include "platform/audio/Speaker.h"
#include "platform/media/Media.h"

#include <QGuiApplication>

#include <cmath>
#include <cstring>
#include <limits>

namespace audio {

namespace {

template <class Sample>
float scaled(const char* bytes, float offset = 0)
{
    Sample sample;
    std::memcpy(&sample, bytes, sizeof sample);
    return float(sample) / float(std::numeric_limits<std::make_signed_t<Sample>>::max()) - offset;
}

} // namespace

float MonoConverter::valueAt(const char* sample) const
{
    switch (m_format.sampleFormat()) {
    case QAudioFormat::UInt8:
        return scaled<quint8>(sample, 1);
    case QAudioFormat::Int16:
        return scaled<qint16>(sample);
    case QAudioFormat::Int32:
        return scaled<qint32>(sample);
    case QAudioFormat::Float: {
        float value;
        std::memcpy(&value, sample, sizeof value);
        return value;
    }
    default:
        return 0;
    }
}

QList<float> MonoConverter::convert(const QByteArray& bytes)
{
    const QByteArray input = m_partialFrame + bytes;
    const qsizetype frameSize = m_format.bytesPerFrame();
    const double step = double(m_format.sampleRate()) / SAMPLE_RATE;

    QList<float> output;
    qsizetype offset = 0;
    for (; offset + frameSize <= input.size(); offset += frameSize) {
        float sum = 0;
        for (qsizetype sample = 0; sample < frameSize; sample += m_format.bytesPerSample())
            sum += valueAt(input.constData() + offset + sample);
        const float current = sum / float(m_format.channelCount());

        for (; m_phase <= 1; m_phase += step)
            output.append(std::lerp(m_previous, current, float(m_phase)));
        m_phase -= 1;
        m_previous = current;
    }
    m_partialFrame = input.mid(offset);
    return output;
}

SystemMicrophone::SystemMicrophone() = default;

SystemMicrophone::~SystemMicrophone() = default;

QString SystemMicrophone::name() const
{
    const media::Services* services = media::services();
    return services ? services->inputName() : QString();
}

void SystemMicrophone::start()
{
    stop();
    media::Services* services = media::services();
    if (!services) {
        QMetaObject::invokeMethod(
            this, [this] { setFailed(true); }, Qt::QueuedConnection);
        return;
    }
    if (!m_devices) {
        m_devices = services->watchInputs([this] { setFailed(false); });
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this] { setFailed(false); });
    }

    m_capture = services->capture(
        [this](const QByteArray& bytes) {
            if (const QList<float> samples = m_converter->convert(bytes); !samples.isEmpty())
                emit samplesCaptured(samples);
        },
        [this] { setFailed(true); });
    m_converter.emplace(m_capture->format());
}

void SystemMicrophone::stop()
{
    m_capture.reset();
}

void SystemMicrophone::setFailed(bool failed)
{
    if (std::exchange(m_failed, failed) != failed)
        emit mutedChanged();
}

} // namespace audio
