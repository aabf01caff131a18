#pragma once

#include "framework/controls/video/VideoSource.h"
#include "platform/ui/SkinnableComponent.h"

namespace controls {

/// What the selector and the loader need of whichever player a skin puts in place.
class IVideoPlayer : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Abstract")

public:
    const VideoSource& source() const { return m_source; }
    /// Whether this starts the video is up to the player. Without a source it shows nothing.
    void setSource(VideoSource source)
    {
        m_source = std::move(source);
        onSourceChanged();
    }

    Q_INVOKABLE virtual void play() = 0;
    Q_INVOKABLE virtual void pause() = 0;
    virtual void stop() = 0;

signals:
    /// The only report of a web view, which makes it whenever the learner touches the page.
    void videoPlayed();
    void videoReady();
    void videoPaused();
    void complete();
    /// The video has broken off, or cannot be shown at all.
    void failed();

protected:
    virtual void onSourceChanged() = 0;

private:
    VideoSource m_source;
};

} // namespace controls
