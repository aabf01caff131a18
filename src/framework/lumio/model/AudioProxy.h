#pragma once

#include "framework/lumio/RecorderNotifications.h"
#include "framework/lumio/model/RecorderAdaptor.h"
#include "platform/audio/Channel.h"
#include "platform/base/Worker.h"
#include "platform/mvc/Proxy.h"

namespace audio {
class Microphone;
}

namespace lumio {

/// One buffer of sound and everything that is done to it: recording, playing, cutting, loading and saving.
/// Loading and saving are in AudioProxyFiles.cpp.
class AudioProxy : public mvc::Proxy {
    Q_OBJECT

public:
    static constexpr int SAMPLE_RATE = audio::SAMPLE_RATE;
    /// In kilohertz.
    static constexpr unsigned MICROPHONE_RATE = 44;

    explicit AudioProxy(QString name, bool recordEnabled = false,
                        std::unique_ptr<IRecorderAdaptor> adaptor = {});
    ~AudioProxy() override;

    void onRegister() override;

    const SampleBuffer& samples() const { return m_samples; }
    /// A status of the sound device for the controls to show; the proxy itself never sets it.
    QString audioStatus;
    qsizetype byteLength() const { return m_samples->size() * qsizetype(sizeof(float)); }
    /// Moves an index onto the left value of a frame.
    static qsizetype sanitizeSamplePosition(double index);

    /// Connects the microphone, asking for permission if need be, and tells whether recording is possible
    /// now.
    bool setMicrophone();
    bool isRecordEnabled() const { return m_recordEnabled; }
    bool hasMicrophone() const { return !m_microphoneName.isEmpty(); }
    bool hasMicrophones() const { return !device().microphone->name().isEmpty(); }
    bool isMicrophoneMuted() const { return hasMicrophone() && device().microphone->isMuted(); }
    const QString& getMicrophoneName() const { return m_microphoneName; }
    unsigned getMicrophoneRate() const { return hasMicrophone() ? MICROPHONE_RATE : 0; }
    QString getMicrophoneInfo() const { return QString("codec=PCM\nrate=%1").arg(getMicrophoneRate()); }

    /// Starts recording at the end of the buffer, or stops when it is recording.
    void record(bool clear = false);
    bool isRecording() const { return m_isRecording; }
    /// Plays on from the current position, or the range between two different indices.
    void play(double left = -1, double right = -1);
    /// Pauses or resumes; does nothing while idle.
    void pause();
    void stop();
    /// Pauses, so that the next `play` starts at that byte offset.
    void seek(qsizetype position);

    /// A reversed range cuts nothing.
    void cutWaveform(double left, double right);
    void clearWaveform();
    /// Puts the sound away and leaves an empty buffer, until `restoreRecording` drops that and brings it
    /// back.
    void setRecordingAside();
    void restoreRecording();

    void loadMP3(const QString& url);
    /// Encodes and saves, after a pause in which the progress can be shown. Throws when the buffer is empty,
    /// and does nothing while an encoding is under way.
    void encodeSamplesToMP3();
    void encodeWav() { encode(*m_samples, m_edition); }
    void saveMP3Data(const QByteArray& mp3);
    /// Whether the sound as it is now has been saved.
    bool isMap3Saved() const { return m_savedEdition == m_edition; }
    void resetMap3Saved() { ++m_edition; }

    /// The proxy stops when the last control that shows it leaves the stage.
    void attachControl() { ++m_controls; }
    void detachControl();
    /// Drops the sound when `learner` is not the one who made it.
    void handTo(const QString& learner);

signals:
    void mp3Saved(const QString& fileName);

private:
    struct SetAside {
        SampleBuffer samples;
        bool isSaved;
    };

    void connectMicrophone(audio::Microphone& microphone);
    void onMicrophoneData(const QList<float>& block);
    void onMicrophoneStatus();
    qsizetype feed(std::span<float> block);
    void holdPlayback();
    void endPlayback();
    void replaceSamples(QList<float> samples);
    void listenToAdaptor();
    void onMp3Loaded(const net::Response& response);
    void encode(const QList<float>& samples, int edition);
    void finishEncoding(const mvc::Notification& outcome);

    SampleBuffer m_samples = std::make_shared<QList<float>>();
    std::optional<SetAside> m_setAside;
    QString m_learner;
    int m_controls = 0;

    const bool m_usesMicrophone;
    bool m_recordEnabled;
    bool m_isRecording = false;
    QString m_microphoneName;

    audio::Channel m_channel;
    bool m_hasPlayed = false;
    bool m_isPaused = false;
    bool m_isSeek = false;
    bool m_suppressPlayheadNotifications = false;
    /// Both are indices, where the next request of the speaker reads and where a ranged play ends; an end of
    /// 0 means that there is no range.
    qsizetype m_currentSamplesPosition = 0;
    qsizetype m_stopPlayingAtSample = 0;

    std::unique_ptr<IRecorderAdaptor> m_recorderAdaptor;
    std::unique_ptr<QObject> m_download;
    std::unique_ptr<base::Worker> m_encoder;
    bool m_isEncoding = false;
    /// Each new state of the sound has a number, so that a late save never marks a newer sound as saved.
    int m_edition = 0;
    int m_savedEdition = -1;
    QList<int> m_editionsBeingSaved;
    int m_encodedEdition = 0;
};

} // namespace lumio
