#pragma once

#include "app/tolva/view/candidates/CandidateCarousel.h"
#include "framework/controls/video/players/WebViewPlayers.h"

namespace tolvakite {

/// A tablet keeps its list of videos in a panel, which the next tap anywhere closes. The player is hidden
/// meanwhile, because its web view would cover the panel.
class TabletCandidateCarousel : public tolva::CandidateCarousel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Abstract")
    Q_PROPERTY(bool isExpandListOpen READ isExpandListOpen NOTIFY changed)

public:
    bool isExpandListOpen() const { return m_isExpandListOpen; }
    Q_INVOKABLE void expandList();

protected:
    virtual void onListExpanded() {}
    void onVideoChosen() override;
    void onSkinAttached() override;
    void commitProperties() override { m_isOpeningTap = false; }

private:
    bool m_isExpandListOpen = false;
    bool m_isOpeningTap = false;
};

/// A video loads only when the learner asks for it, and closing the panel leads back to the opening screen.
class AndroidCandidateCarousel : public tolvakite::TabletCandidateCarousel {
    Q_OBJECT
    QML_ELEMENT

protected:
    bool canStep() const override { return !isSliding(); }
    void onListExpanded() override { setShowsPlayer(false); }
};

/// The video in view is always loaded, and the player shows as soon as its page has arrived. The opening
/// screens show only while they slide and while the list is open.
class IosCandidateCarousel : public tolvakite::TabletCandidateCarousel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)

public:
    bool isPlayerVisible() const override;
    bool isCarouselVisible() const override { return m_showsCarousel; }
    bool isBusy() const;

protected:
    void onSlideStarted() override;
    void onSlideEnded() override;
    void onListExpanded() override { m_showsCarousel = true; }
    void onSkinAttached() override;

private:
    bool isLocationChanged() const;

    QPointer<controls::WebViewVideoPlayer> m_player;
    bool m_showsCarousel = false;
};

} // namespace tolvakite
