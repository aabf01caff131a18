#pragma once

#include "framework/controls/video/IVideoPlayer.h"
#include "platform/device/Scheduler.h"

namespace video {
class MediaPlayer;
}

namespace controls {

/// Plays http files and rtmp streams in the part `videoDisplay`, among the application's own graphics. For
/// full screen only its skin moves, so the player never leaves the stage while it is watched.
class MvxVideoPlayer : public controls::IVideoPlayer {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Playback playback READ playback NOTIFY playbackChanged)
    /// Also while the video is still loading or buffering.
    Q_PROPERTY(bool playing READ isPlaying NOTIFY playbackChanged)
    /// In seconds.
    Q_PROPERTY(double position READ position NOTIFY progressed)
    Q_PROPERTY(double duration READ duration NOTIFY progressed)
    Q_PROPERTY(double loadedFraction READ loadedFraction NOTIFY progressed)
    Q_PROPERTY(double volume MEMBER m_volume NOTIFY volumeChanged)
    Q_PROPERTY(bool muted MEMBER m_muted NOTIFY volumeChanged)
    Q_PROPERTY(bool fullScreen READ isFullScreen WRITE setFullScreen NOTIFY fullScreenChanged)
    Q_PROPERTY(bool fullScreenEnabled MEMBER fullScreenEnabled CONSTANT)
    /// The playback, or "disabled", with "AndFullScreen" while the player fills the screen.
    Q_PROPERTY(QString skinState READ skinState NOTIFY skinStateChanged)
    /// The groups that the skin state belongs to, such as "playingStates" and "fullScreenStates".
    Q_PROPERTY(QStringList skinStateGroups READ skinStateGroups NOTIFY skinStateChanged)

public:
    enum Playback { Uninitialized, Loading, Ready, Playing, Paused, Buffering, PlaybackError };
    Q_ENUM(Playback)

    /// How long a playing video may stand still before it is opened again.
    static constexpr std::chrono::seconds BUFFER_TIME{4};

    MvxVideoPlayer();

    Playback playback() const { return m_playback; }
    bool isPlaying() const { return m_wantsToPlay; }
    double position() const;
    double duration() const;
    double loadedFraction() const;

    /// After an error it tries again.
    void play() override;
    void pause() override;
    void stop() override;
    Q_INVOKABLE void seek(double position);
    /// A position as the scrub bar's tip shows it.
    Q_INVOKABLE static QString clockText(double seconds);

    QString skinState() const;
    QStringList skinStateGroups() const { return groupsOf(skinState()); }
    /// Whether a skin state, such as "playingAndFullScreen", belongs to a group, such as "playingStates".
    Q_INVOKABLE static bool belongsTo(const QString& state, const QString& group)
    {
        return groupsOf(state).contains(group);
    }

    bool isFullScreen() const { return !m_fullScreenLayer.isNull(); }
    void setFullScreen(bool fullScreen);

    /// Whether a new source plays by itself.
    bool autoPlay = true;
    /// While this is set, a video that becomes ready is paused.
    bool endVideo = false;
    /// Set it before the first arrival.
    bool fullScreenEnabled = true;

signals:
    void playbackChanged();
    void progressed();
    void volumeChanged();
    void fullScreenChanged();
    void skinStateChanged();

protected:
    void onSourceChanged() override;
    void onAddedToStage() override;
    void onRemovedFromStage() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    static QStringList groupsOf(const QString& state);

    void open();
    void release();
    void onOpened();
    void onEnded();
    void fail(const QString& reason);
    void enter(Playback playback);
    void watchProgress();
    void applyVolume();

    QPointer<video::MediaPlayer> m_media;
    QPointer<QQuickItem> m_fullScreenLayer;
    Playback m_playback = Uninitialized;
    bool m_isOpen = false;
    bool m_wantsToPlay = false;
    double m_volume = 1;
    bool m_muted = false;

    device::Timer m_watch;
    /// Where the video stood at the last look, and so where it goes on when it is opened again.
    double m_lastPosition = 0;
    std::chrono::seconds m_standstill{0};
};

} // namespace controls
