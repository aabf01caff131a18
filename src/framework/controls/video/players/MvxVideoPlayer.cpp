/*
 * Drives a media engine through a small state machine and shows its state to the skin. A new
 * source enters Loading and is opened once the player is on the stage; the engine's signals then
 * lead to onOpened, onEnded or fail, and every change of playback goes through enter. While the
 * state is Playing or Buffering, a timer calls watchProgress each second to notice a frozen video
 * and open it again. m_lastPosition outlives the engine's player, so a reopened video resumes
 * where it stood. Signal handlers may change the source, which is why m_isOpen is checked again
 * after some signals.
 */
#include "framework/controls/video/players/MvxVideoPlayer.h"

#include "framework/controls/video/events/VideoEvent.h"
#include "framework/util/DateUtil.h"
#include "platform/base/Logger.h"
#include "platform/device/Device.h"
#include "platform/ui/Slot.h"
#include "platform/ui/Stage.h"

namespace controls {

namespace {

using namespace std::chrono_literals;

const auto logger = base::Logger::of<MvxVideoPlayer>();

constexpr auto LONGEST_STANDSTILL = 20s;
/// Above the application's content and below its pop-ups.
constexpr qreal FULL_SCREEN_Z = 0.5;

} // namespace

MvxVideoPlayer::MvxVideoPlayer()
{
    connect(this, &MvxVideoPlayer::volumeChanged, this, &MvxVideoPlayer::applyVolume);
    for (const auto changed : {&MvxVideoPlayer::playbackChanged, &MvxVideoPlayer::fullScreenChanged})
        connect(this, changed, this, &MvxVideoPlayer::skinStateChanged);
    connect(this, &QQuickItem::enabledChanged, this, &MvxVideoPlayer::skinStateChanged);
}

QString MvxVideoPlayer::skinState() const
{
    // Indexed by the Playback value, so the names must keep the order of that enum.
    static const QStringList playbacks{"uninitialized", "loading",   "ready",        "playing",
                                       "paused",        "buffering", "playbackError"};
    const QString base = isEnabled() ? playbacks.value(m_playback) : "disabled";
    return isFullScreen() ? base + "AndFullScreen" : base;
}

QStringList MvxVideoPlayer::groupsOf(const QString& state)
{
    static const QHash<QString, QStringList> groups{
        {"uninitialized", {"normalStates", "bufferingStates"}},
        {"loading", {"normalStates", "bufferingStates"}},
        {"ready", {"normalStates", "readyStates"}},
        {"playing", {"normalStates", "playingStates"}},
        {"paused", {"normalStates", "pausedStates"}},
        {"buffering", {"normalStates", "bufferingStates"}},
        {"playbackError", {"normalStates", "playbackErrorStates"}},
        {"disabled", {"normalStates", "disabledStates"}},
        {"uninitializedAndFullScreen", {"bufferingStates", "fullScreenStates"}},
        {"loadingAndFullScreen", {"bufferingStates", "fullScreenStates"}},
        {"readyAndFullScreen", {"readyStates", "fullScreenStates"}},
        {"playingAndFullScreen", {"playingStates", "fullScreenStates"}},
        {"pausedAndFullScreen", {"pausedStates", "fullScreenStates"}},
        {"bufferingAndFullScreen", {"bufferingStates", "fullScreenStates"}},
        {"playbackErrorAndFullScreen", {"playbackErrorStates", "fullScreenStates"}},
        {"disabledAndFullScreen", {"disabledStates", "fullScreenStates"}},
    };
    return groups.value(state);
}

double MvxVideoPlayer::position() const
{
    // In Ready, and while nothing is open, the remembered position counts and not the engine's.
    return m_isOpen && m_playback != Ready ? m_media->position() : m_lastPosition;
}

double MvxVideoPlayer::duration() const
{
    return m_isOpen ? m_media->duration() : 0;
}

double MvxVideoPlayer::loadedFraction() const
{
    return m_isOpen ? m_media->loadedFraction() : 0;
}

void MvxVideoPlayer::onSourceChanged()
{
    // The old media is closed before the new state is announced, so handlers of these signals no
    // longer find it open.
    release();
    setFullScreen(false);
    m_lastPosition = 0;
    const bool hasSource = !textOf(source()).isEmpty();
    m_wantsToPlay = autoPlay && hasSource;
    enter(hasSource ? Loading : Uninitialized);
    if (hasSource && isOnStage())
        open();
}

void MvxVideoPlayer::onAddedToStage()
{
    // A source that was set off the stage has been waiting in Loading without media; this opens
    // it.
    if (m_playback == Loading && !m_media)
        open();
}

void MvxVideoPlayer::onRemovedFromStage()
{
    setSource({});
}

void MvxVideoPlayer::open()
{
    // Also called to replace a frozen player. m_lastPosition is left alone here, so that onOpened
    // can seek back to it.
    release();
    // The engine knows more schemes, among them some that read files or build pipelines.
    const QUrl url(textOf(source()));
    if (!QStringList{"http", "https", "rtmp", "rtmps"}.contains(url.scheme()))
        return fail("Unsupported source: " + textOf(source()));
    try {
        m_media = device().videoEngines->openMedia(url, *part("videoDisplay"));
    } catch (const base::Error& error) {
        return fail(error.message());
    }

    using video::MediaPlayer;
    base::on(m_media.data(), &MediaPlayer::opened, this, [this] { onOpened(); });
    base::on(m_media.data(), &MediaPlayer::ended, this, [this] { onEnded(); });
    base::on(m_media.data(), &MediaPlayer::failed, this, [this](const QString& reason) { fail(reason); });
    connect(m_media, &MediaPlayer::progressed, this, &MvxVideoPlayer::progressed);
    applyVolume();
}

void MvxVideoPlayer::release()
{
    m_isOpen = false;
    // The member is cleared and the signals are cut before closing, so nothing that close emits
    // can reach the handlers of this player.
    if (video::MediaPlayer* media = std::exchange(m_media, nullptr)) {
        media->disconnect(this);
        media->close();
    }
}

void MvxVideoPlayer::onOpened()
{
    m_isOpen = true;
    // Above zero only if the video had already moved or been sought to before this opening.
    if (m_lastPosition > 0)
        m_media->seek(m_lastPosition);
    // A video that was opened again counts as buffering until it moves.
    if (m_playback == Buffering)
        return m_media->play();

    // A handler of the signals sent here may close the media again. play and pause check m_isOpen
    // themselves; the last branch has to do it on its own.
    enter(Ready);
    if (endVideo)
        pause();
    else if (m_wantsToPlay)
        play();
    else if (m_isOpen)
        m_media->pause();
}

void MvxVideoPlayer::onEnded()
{
    m_wantsToPlay = false;
    m_lastPosition = 0;
    setFullScreen(false);
    emit complete();
    // A handler of complete may have set another source, whose Loading state must not be
    // overwritten with Ready.
    if (!m_isOpen)
        return;
    enter(Ready);
    if (endVideo)
        stop();
}

void MvxVideoPlayer::fail(const QString& reason)
{
    logger.error("Unable to play the video - {0}", reason);
    release();
    m_wantsToPlay = false;
    setFullScreen(false);
    enter(PlaybackError);
}

void MvxVideoPlayer::play()
{
    // Playing and Buffering are already under way, and without a source there is nothing to start.
    // After an error there is no media left, so the call goes on to Loading and opens the source
    // anew.
    if (m_playback == Uninitialized || m_playback == Playing || m_playback == Buffering)
        return;
    m_wantsToPlay = true;
    if (m_isOpen) {
        m_media->play();
        return enter(Playing);
    }
    enter(Loading);
    if (!m_media && isOnStage())
        open();
}

void MvxVideoPlayer::pause()
{
    m_wantsToPlay = false;
    if (m_isOpen)
        m_media->pause();
    // While a frozen video is being reopened it is not open but still Buffering, and that counts
    // as paused. A video that is still Loading keeps its state; the cleared m_wantsToPlay makes
    // onOpened pause it.
    enter(m_isOpen || m_playback == Buffering ? Paused : m_playback);
}

void MvxVideoPlayer::stop()
{
    pause();
    seek(0);
    // With endVideo set, the state stays Paused instead of returning to Ready.
    if (m_isOpen && !endVideo)
        enter(Ready);
}

void MvxVideoPlayer::seek(double position)
{
    if (!m_isOpen)
        return;
    // The target is remembered as well, so the watch measures movement from there and a reopened
    // video starts there.
    m_lastPosition = std::clamp(position, 0.0, duration());
    m_media->seek(m_lastPosition);
    emit progressed();
}

QString MvxVideoPlayer::clockText(double seconds)
{
    return util::DateUtil::minutesAndSeconds(seconds);
}

void MvxVideoPlayer::enter(Playback playback)
{
    // The property signals below go out even when the state stays the same, which refreshes the
    // position at each look of the watch. The event signals go out only on a real change.
    const bool isNew = std::exchange(m_playback, playback) != playback;
    if (playback != Playing && playback != Buffering) {
        // A running watch is kept between Playing and Buffering, because starting it anew would
        // reset the standstill count.
        m_watch.stop();
    } else if (!m_watch.isRunning()) {
        m_standstill = 0s;
        m_watch.startRepeating(*device().scheduler, 1s, [this] { watchProgress(); });
    }
    emit playbackChanged();
    emit progressed();
    if (!isNew)
        return;

    if (playback == Ready) {
        emit videoReady();
    } else if (playback == Paused) {
        emit videoPaused();
    } else if (playback == PlaybackError) {
        emit failed();
    } else if (playback == Playing) {
        emit videoPlayed();
        dispatch(*this, VideoEvent{VideoEvent::VIDEO_PLAYED, true});
    }
}

/// GStreamer sometimes freezes after a seek without saying so, and a new player is the only cure.
void MvxVideoPlayer::watchProgress()
{
    // The count rises by one second per look without movement. At 2 the state becomes Buffering,
    // at 4 (BUFFER_TIME) the video is reopened, and at 20 it fails. The test for 4 is an equality,
    // so one standstill causes one reopening. Until the new media opens, position returns
    // m_lastPosition, which does not count as movement.
    if (const double now = position(); std::abs(now - m_lastPosition) > 0.05) {
        m_lastPosition = now;
        m_standstill = 0s;
        return enter(Playing);
    }

    if (++m_standstill >= LONGEST_STANDSTILL)
        return fail("The video stands still");
    if (m_standstill > 1s)
        enter(Buffering);
    if (m_standstill == BUFFER_TIME)
        open();
}

void MvxVideoPlayer::applyVolume()
{
    // Muting leaves m_volume untouched, so unmuting brings the former volume back. open calls this
    // too, because new media knows nothing of either setting.
    if (m_media)
        m_media->setVolume(m_muted ? 0 : m_volume);
}

void MvxVideoPlayer::setFullScreen(bool fullScreen)
{
    // Entering needs permission and a stage, while leaving is possible at any time.
    if (fullScreen == isFullScreen() || (fullScreen && !(fullScreenEnabled && isOnStage())))
        return;

    if (fullScreen) {
        m_fullScreenLayer = new ui::InputShield;
        m_fullScreenLayer->setZ(FULL_SCREEN_Z);
        ui::fillWith(stage().root(), m_fullScreenLayer);
        // The layer is drawn under the stage's root but owned by the player, and so is deleted
        // with it.
        m_fullScreenLayer->setParent(this);

        const auto fit = [this] { skin()->setSize(m_fullScreenLayer ? m_fullScreenLayer->size() : size()); };
        connect(m_fullScreenLayer, &QQuickItem::widthChanged, this, fit);
        connect(m_fullScreenLayer, &QQuickItem::heightChanged, this, fit);
        // The layer is the context of this connection, so the keys are heard only as long as it
        // exists.
        base::on(&stage(), &ui::Stage::keyPressed, m_fullScreenLayer, [this](int key) {
            if (key == Qt::Key_Escape || key == Qt::Key_Back)
                setFullScreen(false);
        });
        skin()->setParentItem(m_fullScreenLayer);
        fit();
    } else {
        // The skin has to move back before the layer is disposed of, since it is the layer's child
        // until then.
        skin()->setParentItem(this);
        skin()->setSize(size());
        ui::dispose(std::exchange(m_fullScreenLayer, nullptr));
    }
    emit fullScreenChanged();
}

void MvxVideoPlayer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    IVideoPlayer::geometryChange(newGeometry, oldGeometry);
    // In full screen the skin follows the layer, so a change of the player's own size must not
    // shrink it.
    if (m_fullScreenLayer)
        skin()->setSize(m_fullScreenLayer->size());
}

} // namespace controls
