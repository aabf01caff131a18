/*
 * Plays a sound and tracks its status and position for the skin. All players of a stage share one
 * record of who started a sound last, and `play` ends that player's sound before taking its place.
 * Stopping, completion and failure all meet in `endSound`, which resets the player and reports the
 * end. While a sound plays, a timer refreshes the position twice a second.
 */
#include "framework/textLayout/components/AudioPlayer.h"

#include "framework/util/DateUtil.h"
#include "platform/audio/Sound.h"
#include "platform/base/Logger.h"
#include "platform/device/Device.h"
#include "platform/ui/Stage.h"

namespace textLayout {

using namespace std::chrono_literals;

namespace {

const auto logger = base::Logger::of<AudioPlayer>();

} // namespace

struct AudioPlayer::SharedChannel {
    /// The player that started a sound last, also once that sound is over.
    QPointer<AudioPlayer> owner;
};

AudioPlayer::AudioPlayer() = default;
AudioPlayer::~AudioPlayer() = default;

void AudioPlayer::stopAllAudio(ui::Stage& stage)
{
    if (AudioPlayer* owner = stage.shared<SharedChannel>().owner)
        owner->endSound(true);
}

qreal AudioPlayer::length() const
{
    return m_sound ? std::chrono::duration<qreal>(m_sound->length()).count() : 0;
}

QString AudioPlayer::timeText(qreal position, qreal length)
{
    using util::DateUtil::minutesAndSeconds;
    return length > 0 ? minutesAndSeconds(position) + " / " + minutesAndSeconds(length)
                      : minutesAndSeconds(position);
}

void AudioPlayer::onAddedToStage()
{
    // Only the first arrival counts. A player that is taken off the stage and put back neither
    // stops the channel nor starts by itself again.
    if (std::exchange(m_wasPlaced, true))
        return;
    stop();
    if (autoplay && playComponentEnable)
        play();
}

void AudioPlayer::play()
{
    if (src.isEmpty())
        return;

    // Read before `stop`, which sets the position back to 0 and ends the paused status.
    const auto start = m_status == SoundStatus::Paused ? m_position : 0ms;
    stop();
    if (!m_sound || m_sound->url() != QUrl(src))
        createSound();
    // Ownership is taken only after the sound exists, since `endSound` uses the owner's `m_sound`
    // without a check. It also has to follow `stop`, which must reach the previous owner.
    stage().shared<SharedChannel>().owner = this;
    m_sound->play(start);

    showPosition(start);
    m_positionTimer.startRepeating(*device().scheduler, 500ms, [this] { showPosition(m_sound->position()); });
    setStatus(SoundStatus::Playing);
    dispatch(*this, AudioPlayerEvent{src});
}

void AudioPlayer::createSound()
{
    m_sound = std::make_unique<audio::Sound>(device(), QUrl(src));
    connect(m_sound.get(), &audio::Sound::loaded, this, &AudioPlayer::progressChanged);
    base::on(m_sound.get(), &audio::Sound::completed, this, [this] { endSound(false); });
    base::on(m_sound.get(), &audio::Sound::failed, this, [this](const QString& reason) {
        logger.error("Error loading sound {0}", reason);
        endSound(false);
    });
}

void AudioPlayer::pause()
{
    if (m_status != SoundStatus::Playing)
        return;
    m_sound->stop();
    m_positionTimer.stop();
    showPosition(m_sound->position());
    setStatus(SoundStatus::Paused);
}

void AudioPlayer::stop()
{
    // The owner may be another player: stopping any player ends whatever sound the channel has.
    // `rest` then resets this one as well.
    if (AudioPlayer* owner = stage().shared<SharedChannel>().owner)
        owner->endSound(false);
    rest();
}

void AudioPlayer::seek(qreal seconds)
{
    const bool wasPlaying = m_status == SoundStatus::Playing;
    pause();
    // `play` resumes from `m_position` only when paused, so the new position and the paused status
    // must both be set first. `seek(12.5)` on a playing sound goes on from 12500 ms; on a stopped
    // player it fixes where the next `play` starts.
    showPosition(device::Milliseconds(qRound64(seconds * 1000)));
    setStatus(SoundStatus::Paused);
    if (wasPlaying)
        play();
}

void AudioPlayer::toggle()
{
    if (m_status == SoundStatus::Playing)
        stop();
    else if (m_status != SoundStatus::Paused)
        play();
}

void AudioPlayer::endSound(bool isStopAllAudio)
{
    m_sound->stop();
    // The reset comes before the signal, so listeners already find the player at position 0 and no
    // longer playing.
    rest();
    emit audioComplete(AudioCompleteEvent{.isStopAllAudio = isStopAllAudio});
}

void AudioPlayer::rest()
{
    m_positionTimer.stop();
    showPosition(0ms);
    // A sound is kept once it has been created, so a player that has played returns to `Played`
    // and only one that never did is `Stopped`.
    setStatus(m_sound ? SoundStatus::Played : SoundStatus::Stopped);
}

void AudioPlayer::setStatus(SoundStatus status)
{
    base::assign(this, m_status, status, &AudioPlayer::soundStatusChanged);
}

void AudioPlayer::showPosition(device::Milliseconds position)
{
    base::assign(this, m_position, position, &AudioPlayer::progressChanged);
}

} // namespace textLayout
