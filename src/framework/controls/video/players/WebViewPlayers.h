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

public:
    WebViewVideoPlayer();

    void play() override;
    void pause() override;
    void stop() override;

    QString placeholderSource;

signals:
    void placeholderSourceChanged();

protected:
    void onSourceChanged() override;
    void onAddedToStage() override;

private:
    void showSource();
    QString videoPage(const QString& address) const;
    QString embedPage(const QString& identifier) const;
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
    void stop() override;

protected:
    void onSourceChanged() override;
    void commitProperties() override;
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void updateViewport();

    std::unique_ptr<IVideoProvider> m_provider;
    bool m_pageChanged = false;
    QRectF m_viewport;
    QMetaObject::Connection m_frameWatch;
};

} // namespace controls
