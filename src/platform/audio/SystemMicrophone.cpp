#include "platform/audio/SystemMicrophone.h"

#include "platform/audio/Speaker.h"

#include <QAudioSource>
#include <QGuiApplication>
#include <QMediaDevices>

#include <cmath>

namespace audio {

namespace {

QAudioFormat captureFormat(const QAudioDevice& device)
{
    QAudioFormat format;
    format.setSampleRate(SAMPLE_RATE);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Float);
    return device.isFormatSupported(format) ? format : device.preferredFormat();
}

} // namespace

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
            sum += m_format.normalizedSampleValue(input.constData() + offset + sample);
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
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    return device.description().isEmpty() ? QString(device.id()) : device.description();
}

void SystemMicrophone::start()
{
    stop();
    if (!m_devices) {
        m_devices = std::make_unique<QMediaDevices>();
        connect(m_devices.get(), &QMediaDevices::audioInputsChanged, this, [this] { setFailed(false); });
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this] { setFailed(false); });
    }

    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    m_source = new QAudioSource(device, captureFormat(device), this);
    m_converter.emplace(m_source->format());

    const auto checkForFailure = [this] {
        if (m_source && m_source->state() == QAudio::StoppedState)
            setFailed(true);
    };
    connect(m_source, &QAudioSource::stateChanged, this, checkForFailure, Qt::QueuedConnection);
    if (QIODevice* stream = m_source->start()) {
        connect(stream, &QIODevice::readyRead, m_source, [this, stream] {
            if (const QList<float> samples = m_converter->convert(stream->readAll()); !samples.isEmpty())
                emit samplesCaptured(samples);
        });
    } else {
        QMetaObject::invokeMethod(this, checkForFailure, Qt::QueuedConnection);
    }
}

void SystemMicrophone::stop()
{
    if (QAudioSource* source = std::exchange(m_source, nullptr)) {
        source->disconnect(this);
        source->stop();
        source->deleteLater();
    }
}

void SystemMicrophone::setFailed(bool failed)
{
    if (std::exchange(m_failed, failed) != failed)
        emit mutedChanged();
}

} // namespace audio
