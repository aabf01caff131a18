#pragma once

#include "platform/audio/Microphone.h"

#include <QAudioFormat>

#include <memory>
#include <optional>

namespace media {
class Capture;
}

namespace audio {

/// Turns a stream of any format into mono floats at `SAMPLE_RATE`, piece by piece.
class MonoConverter {
public:
    explicit MonoConverter(const QAudioFormat& format) : m_format(format) {}

    QList<float> convert(const QByteArray& bytes);

private:
    /// From -1 to 1.
    float valueAt(const char* sample) const;

    QAudioFormat m_format;
    /// The start of a frame that the last piece cut through.
    QByteArray m_partialFrame;
    float m_previous = 0;
    /// Where the next output sample lies, in input frames after `m_previous`.
    double m_phase = 1;
};

/// The system asks for permission by itself at the first capture. A refusal, like any other failure of the
/// device, counts as muted until the list of devices changes or the application comes to the front again.
class SystemMicrophone final : public Microphone {
public:
    SystemMicrophone();
    ~SystemMicrophone() override;

    QString name() const override;
    bool isMuted() const override { return m_failed; }
    void showPrivacySettings() override;
    void start() override;
    void stop() override;

private:
    void setFailed(bool failed);

    std::unique_ptr<QObject> m_devices;
    std::unique_ptr<media::Capture> m_capture;
    std::optional<MonoConverter> m_converter;
    bool m_failed = false;
    bool m_isWatching = false;
};

} // namespace audio
