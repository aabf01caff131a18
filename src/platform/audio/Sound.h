#pragma once

#include "platform/audio/Channel.h"

#include <QObject>
#include <QUrl>

namespace device {
struct Device;
}

namespace audio {

class Mp3Decoder;

/// An MP3 file at an address: fetched when it is first played, and decoded as it plays.
class Sound : public QObject {
    Q_OBJECT

public:
    Sound(device::Device& device, QUrl url);
    ~Sound() override;

    const QUrl& url() const { return m_url; }

    /// Ends in `completed` or `failed`, unless the sound is stopped or played again first.
    void play(device::Milliseconds from = {});
    void stop();

    device::Milliseconds position() const;
    /// 0 until the file has loaded.
    device::Milliseconds length() const;

signals:
    void loaded();
    void completed();
    void failed(const QString& reason);

private:
    void load();
    void startChannel();

    device::Device& m_device;
    const QUrl m_url;
    std::unique_ptr<QObject> m_request;
    std::unique_ptr<Mp3Decoder> m_decoder;
    Channel m_channel;
    device::Milliseconds m_start{};
};

} // namespace audio
