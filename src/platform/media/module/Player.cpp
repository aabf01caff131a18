/*
 * Plays a URL through Qt Multimedia behind the Player interface. One media player drives an audio
 * output and the caller's video output, and its signals become calls to the caller's Events.
 * Status and error reports are queued, so they arrive from the event loop and not inside the call
 * that caused them; progress is not queued.
 */
#include "platform/media/module/Parts.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace media {

namespace {

// NoMedia, LoadingMedia, BufferingMedia and StalledMedia all fall to Loading, so a stall in
// mid-play reports Loading until the media is buffered again.
Player::Status statusOf(QMediaPlayer::MediaStatus status)
{
    switch (status) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferedMedia:
        return Player::Status::Playable;
    case QMediaPlayer::EndOfMedia:
        return Player::Status::Ended;
    case QMediaPlayer::InvalidMedia:
        return Player::Status::Invalid;
    default:
        return Player::Status::Loading;
    }
}

class QtPlayer final : public Player {
public:
    QtPlayer(const QUrl& url, QObject* videoOutput, QObject* parent, Events events)
        : m_sound(new QAudioOutput(parent)), m_player(new QMediaPlayer(parent))
    {
        m_player->setAudioOutput(m_sound);
        m_player->setVideoOutput(videoOutput);

        QObject::connect(
            m_player, &QMediaPlayer::mediaStatusChanged, m_player,
            [status = events.status](QMediaPlayer::MediaStatus changed) { status(statusOf(changed)); },
            Qt::QueuedConnection);
        QObject::connect(
            m_player, &QMediaPlayer::errorOccurred, m_player,
            [failed = events.failed](QMediaPlayer::Error, const QString& reason) { failed(reason); },
            Qt::QueuedConnection);
        // Position and length share one callback, so a newly learned duration also counts as
        // progress.
        QObject::connect(m_player, &QMediaPlayer::positionChanged, m_player, events.progressed);
        QObject::connect(m_player, &QMediaPlayer::durationChanged, m_player, events.progressed);
        // Set last, so that the outputs and connections are in place before loading can emit
        // anything.
        m_player->setSource(url);
    }

    // Whatever the player had queued goes with it, and it tells nothing while it dies.
    ~QtPlayer() override
    {
        m_player->disconnect();
        delete m_player;
        // Deleted after the player, which uses it until then.
        delete m_sound;
    }

    void play() override { m_player->play(); }
    void pause() override { m_player->pause(); }
    void seek(qint64 position) override { m_player->setPosition(position); }
    void setVolume(float volume) override { m_sound->setVolume(volume); }
    void mute() override { m_sound->setMuted(true); }

    qint64 position() const override { return m_player->position(); }
    qint64 duration() const override { return m_player->duration(); }
    double loadedFraction() const override { return m_player->bufferProgress(); }
    QString errorString() const override { return m_player->errorString(); }

private:
    // Both objects are deleted by the destructor although they are also children of `parent`, so
    // this player must be destroyed before that parent.
    QAudioOutput* m_sound;
    QMediaPlayer* m_player;
};

} // namespace

std::unique_ptr<Player> openQtPlayer(const QUrl& url, QObject* videoOutput, QObject* parent,
                                     Player::Events events)
{
    return std::make_unique<QtPlayer>(url, videoOutput, parent, std::move(events));
}

} // namespace media
