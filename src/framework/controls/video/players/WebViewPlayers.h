#pragma once

#include "framework/controls/video/IVideoPlayer.h"
#include "framework/controls/video/IVideoProvider.h"

namespace video {
class WebView;
}

namespace controls {

/// Keeps the room for a web view, which is made when there is first a page to show. A tablet draws it above
/// everything, so it keeps out of the way while anything lies over the application.
class AbstractWebViewPlayer : public controls::IVideoPlayer {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Abstract")

public:
    AbstractWebViewPlayer();

signals:
    void pageTouched();
    void pageLocationChanged();

protected:
    /// Null while no page is shown.
    video::WebView* page() const;
    void showHtml(const QString& html);
    void showAddress(const QUrl& url);
    /// Keeps the web view, which is slow to make, for the next page.
    void blank();
    void destroyWebView();

    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    bool prepareWebView();
    void updateAttachment();

    QPointer<video::WebView> m_webView;
    bool m_hasPage = false;
    QMetaObject::Connection m_popUpWatch;
};

/// Writes its own pages: around a media file, or around a video site's player. The learner starts the video
/// in the page.
class WebViewVideoPlayer : public controls::AbstractWebViewPlayer {
    Q_OBJECT
    QML_ELEMENT
    /// The address of the poster for the next page.
    Q_PROPERTY(QString placeholderSource MEMBER placeholderSource NOTIFY placeholderSourceChanged)
    /// Set whenever the page has moved to a new location, which is when a new video has arrived. The player
    /// never clears it; whoever waits for the next page does.
    Q_PROPERTY(bool isLocationChanged READ isLocationChanged WRITE setLocationChanged NOTIFY
                   isLocationChangedChanged)

public:
    WebViewVideoPlayer();

    void play() override;
    void pause() override;
    void stop() override;

    bool isLocationChanged() const { return m_isLocationChanged; }
    void setLocationChanged(bool changed);

    QString placeholderSource;

signals:
    void placeholderSourceChanged();
    void isLocationChangedChanged();

protected:
    void onSourceChanged() override;
    void onAddedToStage() override;

private:
    void showSource();
    QString videoPage(const QString& address) const;
    QString embedPage(const QString& identifier) const;

    bool m_isLocationChanged = false;
};

/// Shows whatever page a provider makes for its source, cut to the list or scroller that it lies in.
class HTMLVideoPlayer : public controls::AbstractWebViewPlayer, public controls::IVideoProvidable {
    Q_OBJECT
    QML_ELEMENT

public:
    void setProvider(std::unique_ptr<IVideoProvider> provider) override;

    /// The page alone decides when it plays.
    void play() override {}
    void pause() override {}
    /// Gives up the web view on the next frame; a source set after that shows once the player arrives on the
    /// stage again.
    void stop() override;

    /// Hide, or show again, every player of this class on the stage, for something that must lie above them.
    static void hideAllVideo(ui::Stage& stage);
    static void showAllVideo(ui::Stage& stage);

protected:
    void onSourceChanged() override;
    void commitProperties() override;
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void updateViewport();
    void destroy();

    std::unique_ptr<IVideoProvider> m_provider;
    bool m_pageChanged = false;
    bool m_isDestroyed = false;
    QRectF m_viewport;
    QMetaObject::Connection m_frameWatch;
};

} // namespace controls
