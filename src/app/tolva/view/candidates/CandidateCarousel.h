#pragma once

#include "framework/controls/video/VideoSelector.h"

namespace tolva {

/// The rules of a candidate skin: which video is in view, and whether its opening screen or the player shows.
/// It draws nothing, and works the selector whose skin it lies in.
class CandidateCarousel : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Abstract")
    Q_PROPERTY(controls::VideoSelector* selector MEMBER m_selector NOTIFY changed REQUIRED)
    Q_PROPERTY(int videoListIndex READ videoListIndex NOTIFY changed)
    /// The video whose title and description show: it follows a choice at once, and a slide at its end.
    Q_PROPERTY(int labelIndex READ labelIndex NOTIFY changed)
    Q_PROPERTY(int slideDuration READ slideDuration CONSTANT)
    Q_PROPERTY(bool sliding READ isSliding NOTIFY changed)
    Q_PROPERTY(bool playerVisible READ isPlayerVisible NOTIFY changed)
    /// Whether the strip of opening screens shows.
    Q_PROPERTY(bool carouselVisible READ isCarouselVisible NOTIFY changed)
    Q_PROPERTY(bool previousEnabled READ isPreviousEnabled NOTIFY changed)
    Q_PROPERTY(bool nextEnabled READ isNextEnabled NOTIFY changed)

public:
    int videoListIndex() const { return m_videoListIndex; }
    int labelIndex() const { return m_labelIndex; }
    /// In milliseconds.
    static int slideDuration() { return 400; }
    bool isSliding() const { return m_slide.isRunning(); }
    virtual bool isPlayerVisible() const { return m_showsPlayer; }
    virtual bool isCarouselVisible() const { return !isPlayerVisible() || isSliding(); }
    bool isPreviousEnabled() const { return canStep() && m_videoListIndex > 0; }
    bool isNextEnabled() const;

    /// Slides to the next (1) or previous (-1) video.
    Q_INVOKABLE void step(int offset);
    Q_INVOKABLE void playVideoInView() { selector().loadVideo(m_videoListIndex); }

signals:
    void changed();
    /// Next (1) or previous (-1), once the index has moved.
    void slideStarted(int offset);

protected:
    controls::VideoSelector& selector() const { return *m_selector; }
    controls::VideoSelector::Status status() const
    {
        return m_selector ? m_selector->status() : controls::VideoSelector::Idle;
    }
    void setShowsPlayer(bool shows);

    virtual bool canStep() const { return true; }
    virtual void onSlideStarted() { setShowsPlayer(false); }
    virtual void onSlideEnded() { m_labelIndex = m_videoListIndex; }
    virtual void onVideoChosen();
    void onSkinAttached() override;

private:
    controls::VideoSelector* m_selector = nullptr;
    int m_videoListIndex = 0;
    int m_labelIndex = 0;
    bool m_showsPlayer = false;
    device::Timer m_slide;
};

/// On the desktop a slide ends the video and clears the choice.
class DesktopCandidateCarousel : public tolva::CandidateCarousel {
    Q_OBJECT
    QML_ELEMENT

protected:
    void onSlideStarted() override;
};

} // namespace tolva
