#pragma once

#include "platform/device/Scheduler.h"
#include "platform/ui/SkinnableComponent.h"

namespace audio {
class Sound;
}

namespace textLayout {

/// Bubbles up from a player that has started a sound.
struct AudioPlayerEvent {
    QString src;
};

/// What a player reports when its sound ends, of itself or because it was ended.
struct AudioCompleteEvent {
    Q_GADGET
    Q_PROPERTY(bool isStopAllAudio MEMBER isStopAllAudio CONSTANT)

public:
    static constexpr char AUDIO_COMPLETE[] = "audioplayer/audioComplete";

    /// The sound was ended by `AudioPlayer::stopAllAudio`.
    bool isStopAllAudio = false;
};

/// Plays one sound file. All players share one channel: a player that starts, or first arrives on the
/// stage, ends the sound of any other.
class AudioPlayer : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString src MEMBER src NOTIFY settingsChanged)
    /// "compact" or "full"; anything else shows nothing.
    Q_PROPERTY(QString controls MEMBER controls NOTIFY settingsChanged)
    Q_PROPERTY(SoundStatus soundStatus READ soundStatus NOTIFY soundStatusChanged)
    /// Both in seconds. The length is 0 until the sound has been played.
    Q_PROPERTY(qreal position READ playPosition NOTIFY progressChanged)
    Q_PROPERTY(qreal length READ length NOTIFY progressChanged)

public:
    enum class SoundStatus { Stopped, Playing, Paused, Played };
    Q_ENUM(SoundStatus)

    AudioPlayer();
    ~AudioPlayer() override;

    static void stopAllAudio(ui::Stage& stage);

    SoundStatus soundStatus() const { return m_status; }
    qreal playPosition() const { return std::chrono::duration<qreal>(m_position).count(); }
    qreal length() const;
    /// "1:05 / 3:20" for a position and a length in seconds; the position alone while the length is 0.
    Q_INVOKABLE static QString timeText(qreal position, qreal length);

    /// Set these before the first arrival, at which the player starts if both flags are on.
    QString src;
    QString controls;
    bool autoplay = false;
    bool playComponentEnable = false;

public slots:
    void play();
    void pause();
    void stop();
    void seek(qreal seconds);
    /// The compact button: starts from the beginning, or stops.
    void toggle();

signals:
    /// The sound has ended, failed or been ended. It is reported again whenever the channel is stopped, until
    /// another player takes the channel.
    void audioComplete(const textLayout::AudioCompleteEvent& event);
    void settingsChanged();
    void soundStatusChanged();
    void progressChanged();

protected:
    void onAddedToStage() override;

private:
    struct SharedChannel;

    void createSound();
    void endSound(bool isStopAllAudio);
    void rest();
    void setStatus(SoundStatus status);
    void showPosition(device::Milliseconds position);

    std::unique_ptr<audio::Sound> m_sound;
    device::Timer m_positionTimer;
    device::Milliseconds m_position{};
    SoundStatus m_status = SoundStatus::Stopped;
    bool m_wasPlaced = false;
};

} // namespace textLayout
