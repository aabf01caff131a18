#include "app/tolvakite/view/candidates/TabletCandidateCarousels.h"

#include "framework/controls/video/players/WebViewPlayers.h"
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
    base::on(selector().part<controls::WebViewVideoPlayer>("videoPlayer"),
             &controls::WebViewVideoPlayer::pageLocationChanged, this,
             [this] { base::assign(this, m_isLocationChanged, true, &CandidateCarousel::changed); });
    base::on(&selector(), &VideoSelector::videoCollectionChanged, this, [this] { playVideoInView(); });
}

bool IosCandidateCarousel::isPlayerVisible() const
{
    return !isExpandListOpen() && (m_isLocationChanged || status() == VideoSelector::Unavailable);
}

bool IosCandidateCarousel::isBusy() const
{
    return !isSliding() && !m_isLocationChanged &&
           (status() == VideoSelector::Loading || status() == VideoSelector::Showing);
}

void IosCandidateCarousel::onSlideStarted()
{
    m_isLocationChanged = false;
    playVideoInView();
}

} // namespace tolvakite
