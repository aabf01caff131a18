/*
 * Moves a video index through the selector's list and times each slide, while the skin follows
 * through the one changed signal. A step hides the player and starts the timer, whose end brings
 * the label up to the index; choosing a video sets both at once and shows the player.
 */
#include "app/tolva/view/candidates/CandidateCarousel.h"

#include "platform/device/Device.h"

namespace tolva {

void CandidateCarousel::onSkinAttached()
{
    using controls::VideoSelector;
    base::on(m_selector, &VideoSelector::videoChosen, this, [this] { onVideoChosen(); });
    connect(m_selector, &VideoSelector::videoCollectionChanged, this, &CandidateCarousel::changed);
    connect(m_selector, &VideoSelector::statusChanged, this, &CandidateCarousel::changed);
}

bool CandidateCarousel::isNextEnabled() const
{
    return canStep() && m_selector && m_videoListIndex < m_selector->videoCount() - 1;
}

void CandidateCarousel::step(int offset)
{
    m_slide.startOnce(*device().scheduler, device::Milliseconds(slideDuration()), [this] {
        // Stopped first, so that isSliding() is already false when the skin reads it again.
        m_slide.stop();
        onSlideEnded();
        emit changed();
    });
    // The skin must know of the slide before the index moves, or it would jump.
    emit changed();
    m_videoListIndex += offset;
    onSlideStarted();
    emit slideStarted(offset);
}

void CandidateCarousel::setShowsPlayer(bool shows)
{
    m_showsPlayer = shows;
    emit changed();
}

void CandidateCarousel::onVideoChosen()
{
    m_videoListIndex = selector().selectedIndex();
    m_labelIndex = m_videoListIndex;
    setShowsPlayer(true);
}

void DesktopCandidateCarousel::onSlideStarted()
{
    // The video is stopped before the base hides the player.
    selector().stop();
    CandidateCarousel::onSlideStarted();
}

} // namespace tolva
