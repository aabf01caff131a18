#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace support {

/// A PulseAudio server of the test's own, with a microphone to speak into and a speaker to listen to.
/// The application finds it whenever it starts. Once it has gone, Qt keeps the devices that it listed until
/// it looks again, a few seconds later.
class PrivateSoundServer {
public:
    PrivateSoundServer();
    ~PrivateSoundServer();

    /// Mono, at the application's rate. Returns at once.
    void speakIntoMicrophone(const QList<float>& samples);
    void listenToSpeaker();
    /// Mono: all that the speaker has played since `listenToSpeaker`.
    QList<float> heard();

private:
    QTemporaryDir m_folder;
    QByteArray m_serverBefore;
    QProcess m_server;
    QProcess m_voice;
    QProcess m_ear;
};

} // namespace support
