/*
 * Opens and closes the tablets' panel of videos and works out what shows on iOS. The tap that
 * opens the panel can reach the stage's tap handler too, so a flag keeps that handler quiet until
 * the next commit of properties. The iOS class derives its player and busy sign from the panel,
 * the slide, the selector's status and the arrival of the page.
 */
#include "app/tolvakite/view/candidates/TabletCandidateCarousels.h"

#include "platform/ui/Stage.h"

namespace tolvakite {

using controls::VideoSelector;

void TabletCandidateCarousel::onSkinAttached()
{
    CandidateCarousel::onSkinAttached();
    base::on(&stage(), &ui::Stage::tapped, this, [this] {
        if (!m_isOpeningTap)
            base::assign(this, m_isExpandListOpen, false, &CandidateCarousel::changed);
    });
}

void TabletCandidateCarousel::expandList()
{
    // `commitProperties` lowers this flag again, which is why a commit is requested here; without
    // it no later tap would close the panel.
    m_isOpeningTap = true;
    invalidateProperties();
    base::assign(this, m_isExpandListOpen, true, &CandidateCarousel::changed);
    onListExpanded();
}

void TabletCandidateCarousel::onVideoChosen()
{
    // A row can also be chosen with the keyboard, which brings no tap.
    m_isExpandListOpen = false;
    CandidateCarousel::onVideoChosen();
}

void IosCandidateCarousel::onSkinAttached()
{
    TabletCandidateCarousel::onSkinAttached();
    m_player = selector().part<controls::WebViewVideoPlayer>("videoPlayer");
    if (m_player) {
        connect(m_player, &controls::WebViewVideoPlayer::isLocationChangedChanged, this,
                &CandidateCarousel::changed);
    }
    base::on(&selector(), &VideoSelector::videoCollectionChanged, this, [this] { playVideoInView(); });
}

bool IosCandidateCarousel::isLocationChanged() const
{
    return m_player && m_player->isLocationChanged();
}

bool IosCandidateCarousel::isPlayerVisible() const
{
    // An unavailable video shows the player even though no new page has arrived.
    return !isExpandListOpen() && (isLocationChanged() || status() == VideoSelector::Unavailable);
}

bool IosCandidateCarousel::isBusy() const
{
    return !isSliding() && !isLocationChanged() &&
           (status() == VideoSelector::Loading || status() == VideoSelector::Showing);
}

void IosCandidateCarousel::onSlideStarted()
{
    m_showsCarousel = true;
    // The new video is asked for first, so that the page that the hidden player drops is not taken for it.
    playVideoInView();
    if (m_player)
        m_player->setLocationChanged(false);
}

void IosCandidateCarousel::onSlideEnded()
{
    TabletCandidateCarousel::onSlideEnded();
    m_showsCarousel = false;
}

} // namespace tolvakite
