/*
 * Shows video inside native web views. The base class creates the view for the first page, hands
 * over HTML or an address, and attaches the view only while it has a page, the player is visible
 * and no pop-up is open. One player writes its own page from the source on the next frame after
 * play; the other asks its provider in commitProperties and fits the view to the visible part of
 * its area on each frame. Leaving the stage destroys the view, so a page has to be loaded again on
 * return.
 */
#include "framework/controls/video/players/WebViewPlayers.h"

#include "platform/base/Logger.h"
#include "platform/base/Numbers.h"
#include "platform/device/Device.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/Stage.h"

#include <QRegularExpression>

namespace controls {

namespace {

const auto logger = base::Logger::of<WebViewVideoPlayer>();

constexpr char DOCTYPE[] = "<!DOCTYPE html>";

/// The players of the provider-driven class that are on the stage.
struct Registry {
    QList<QPointer<HTMLVideoPlayer>> players;
};

// One list per stage, filled and emptied as players arrive and leave; hideAllVideo and
// showAllVideo walk it.
QList<QPointer<HTMLVideoPlayer>>& registry(ui::Stage& stage)
{
    return stage.shared<Registry>().players;
}

// The inline styles keep the picture as large as the view when the window is resized.
constexpr char VIDEO_PAGE[] =
    "<!DOCTYPE html><html><head>"
    "<meta name='viewport' content='width=%1, height=%2, initial-scale=1.0, maximum-scale=1.0, "
    "user-scalable=no, target-densitydpi=device-dpi'>"
    "<style type='text/css'>video::-webkit-media-controls-fullscreen-button {display: none;}</style>"
    "<script>function pause() { var video = document.getElementById('myVideo'); if (video) video.pause(); }"
    "</script></head><body style='margin:0;padding:0;border:0;overflow:hidden;'>"
    "<video id='myVideo' width='%1' height='%2' controls poster='%3' preload='auto' "
    "style='display:block;width:100vw;height:100vh;background:#000'>"
    "<source src='%4' type='video/mp4'></video></body></html>";

constexpr char EMBED_PAGE[] =
    "<!DOCTYPE html><html><head>"
    "<meta name='viewport' content='width=device-width, initial-scale=1.0, maximum-scale=1.0, "
    "user-scalable=no'></head><body style='margin:0;padding:0;border:0;overflow:hidden'>"
    "<iframe id='player' type='text/html' width='%1' height='%2' frameborder='0' "
    "style='display:block;width:100vw;height:100vh' src='https://%3/embed/%4?rel=0&hd=1&fs=1'></iframe>"
    "</body></html>";

/// Safe as text and between single quotes.
QString escaped(const QString& text)
{
    // toHtmlEscaped leaves single quotes alone, yet the page templates use them around attributes.
    // They are replaced last, so that the ampersand of their entity is not escaped again.
    return text.toHtmlEscaped().replace('\'', "&#39;");
}

} // namespace

AbstractWebViewPlayer::AbstractWebViewPlayer()
{
    connect(this, &QQuickItem::visibleChanged, this, &AbstractWebViewPlayer::updateAttachment);
}

void AbstractWebViewPlayer::onAddedToStage()
{
    m_popUpWatch = base::on(&stage().popUps(), &ui::PopUpManager::popUpsChanged, this, [this] {
        // The signal comes both when pop-ups open and when they close. Closing them attaches the
        // view again but does not resume the video.
        if (stage().popUps().hasPopUps())
            pause();
        updateAttachment();
    });
}

void AbstractWebViewPlayer::onRemovedFromStage()
{
    disconnect(m_popUpWatch);
    destroyWebView();
}

video::WebView* AbstractWebViewPlayer::page() const
{
    // A blanked view still exists but counts as no page, so callers run no scripts in it and do
    // not reload it.
    return m_hasPage ? m_webView.data() : nullptr;
}

bool AbstractWebViewPlayer::prepareWebView()
{
    if (!m_webView) {
        try {
            m_webView = device().videoEngines->createWebView(*this);
        } catch (const base::Error& error) {
            logger.error("{0}", error.message());
            emit failed();
            return false;
        }
        connect(m_webView, &video::WebView::focused, this, &AbstractWebViewPlayer::pageTouched);
        base::on(m_webView.data(), &video::WebView::locationChanged, this, [this] {
            // blank clears m_hasPage before it loads the empty document, so that load is not
            // reported as a new location.
            if (m_hasPage)
                emit pageLocationChanged();
        });
    }
    m_hasPage = true;
    updateAttachment();
    return true;
}

void AbstractWebViewPlayer::showHtml(const QString& html)
{
    if (prepareWebView())
        m_webView->loadHtml(html);
}

void AbstractWebViewPlayer::showAddress(const QUrl& url)
{
    if (prepareWebView())
        m_webView->loadUrl(url);
}

void AbstractWebViewPlayer::blank()
{
    // A view that is already blank is not loaded again.
    if (std::exchange(m_hasPage, false))
        m_webView->loadHtml(DOCTYPE);
    updateAttachment();
}

void AbstractWebViewPlayer::destroyWebView()
{
    m_hasPage = false;
    // Pointer and connections go before close, so a late signal of the view finds no handler here.
    if (video::WebView* view = std::exchange(m_webView, nullptr)) {
        view->disconnect(this);
        view->close();
    }
}

void AbstractWebViewPlayer::updateAttachment()
{
    // The view is tested first, so the stage is not asked for when there is no view, as after
    // leaving it.
    if (m_webView)
        m_webView->setAttached(m_hasPage && isVisible() && !stage().popUps().hasPopUps());
}

WebViewVideoPlayer::WebViewVideoPlayer()
{
    connect(this, &WebViewVideoPlayer::pageTouched, this, &IVideoPlayer::videoPlayed);
    connect(this, &WebViewVideoPlayer::pageLocationChanged, this, [this] { setLocationChanged(true); });
    // Hiding alone would only detach the view; reloading the page also ends what was playing in
    // it.
    base::on(this, &QQuickItem::visibleChanged, this, [this] {
        if (!isVisible())
            stop();
    });
}

void WebViewVideoPlayer::setLocationChanged(bool changed)
{
    base::assign(this, m_isLocationChanged, changed, &WebViewVideoPlayer::isLocationChangedChanged);
}

void WebViewVideoPlayer::onSourceChanged()
{
    if (const QString text = textOf(source()); text.isEmpty())
        blank();
    else
        logger.info("Setting video source to {0}", text);
}

void WebViewVideoPlayer::onAddedToStage()
{
    AbstractWebViewPlayer::onAddedToStage();
    if (!textOf(source()).isEmpty())
        play();
}

void WebViewVideoPlayer::play()
{
    // By the next frame the player has been given its size.
    if (isOnStage())
        device().scheduler->nextFrame(this, [this] { showSource(); });
}

void WebViewVideoPlayer::pause()
{
    // Only the page around a media file defines pause. The embed page does not, and there the
    // script does nothing.
    if (page())
        page()->runScript("if (window.pause) pause();");
}

void WebViewVideoPlayer::stop()
{
    // Loading the page afresh puts the video back to its start.
    if (page())
        page()->reload();
}

void WebViewVideoPlayer::showSource()
{
    // The source is read now and not when play was called, so a source set in between wins. The
    // player may also have left the stage since then.
    const QString text = textOf(source());
    if (!isOnStage())
        return;
    if (text.isEmpty())
        return stop();
    if (isWebAddress(text)) {
        logger.debug("loading url {0}", text);
        return showHtml(videoPage(text));
    }

    // "youtube:abc" splits into "youtube" and "abc" and gives the embed page. "vimeo:1" matches
    // too, but is shown as unsupported. Text that does not begin with a word character, such as
    // markup, is taken as a finished page.
    const auto parts = QRegularExpression(R"(\A(\w+):?(.*)\z)").match(text);
    const QString html = !parts.hasMatch()                 ? text
                         : parts.captured(1) == u"youtube" ? embedPage(parts.captured(2))
                                                           : "Unsupported source: " + escaped(text);
    logger.debug("loading html {0}", html);
    showHtml(html);
}

QString WebViewVideoPlayer::videoPage(const QString& address) const
{
    // A single arg call with several values replaces them in one pass, so a "%20" inside the
    // address is not mistaken for a placeholder.
    return QString(VIDEO_PAGE)
        .arg(base::numberToString(width()), base::numberToString(height()), escaped(placeholderSource),
             escaped(address));
}

QString WebViewVideoPlayer::embedPage(const QString& identifier) const
{
    // The size is taken in scene units, after scaling: an item 400 wide at a scale of 1.5 gives
    // 600.
    const QSizeF pixels = mapRectToScene(boundingRect()).size();
    return QString(EMBED_PAGE)
        .arg(base::numberToString(pixels.width()), base::numberToString(pixels.height()),
             stage().shared<VideoSites>().youTubeHost, QString(QUrl::toPercentEncoding(identifier)));
}

void HTMLVideoPlayer::setProvider(std::unique_ptr<IVideoProvider> provider)
{
    m_provider = std::move(provider);
    // Provider and source can be set in either order; commitProperties handles both in one go and
    // builds the page once.
    m_pageChanged = true;
    invalidateProperties();
}

void HTMLVideoPlayer::onSourceChanged()
{
    m_pageChanged = true;
    invalidateProperties();
}

void HTMLVideoPlayer::stop()
{
    // Waiting a frame keeps the view alive until the caller, possibly one of its own signal
    // handlers, has returned.
    device().scheduler->nextFrame(this, [this] { destroy(); });
}

void HTMLVideoPlayer::destroy()
{
    // Set before the source is cleared, because that invalidates the properties and
    // commitProperties must then do nothing.
    m_isDestroyed = true;
    destroyWebView();
    m_viewport = {};
    setSource({});
}

void HTMLVideoPlayer::hideAllVideo(ui::Stage& stage)
{
    for (const QPointer<HTMLVideoPlayer>& player : registry(stage)) {
        if (player)
            player->setVisible(false);
    }
}

void HTMLVideoPlayer::showAllVideo(ui::Stage& stage)
{
    for (const QPointer<HTMLVideoPlayer>& player : registry(stage)) {
        if (player)
            player->setVisible(true);
    }
}

void HTMLVideoPlayer::commitProperties()
{
    // The order of the tests matters: the change flag is consumed last, so a change made while
    // destroyed or without a provider is kept and shown later.
    if (m_isDestroyed || !m_provider || !std::exchange(m_pageChanged, false))
        return;
    if (textOf(source()).isEmpty())
        return blank();

    const auto log = base::Logger::of<HTMLVideoPlayer>();
    log.info("Source set to {0}", textOf(source()));
    const QString answer = m_provider->getHtml(source());
    // An answer counts as a page only if it begins with exactly this doctype; otherwise it has to
    // be a web address.
    if (answer.startsWith(DOCTYPE)) {
        showHtml(answer);
    } else if (isWebAddress(answer)) {
        showAddress(QUrl(answer));
    } else {
        log.error("A video's page must have an http or https address: {0}", answer);
        blank();
    }
    // Forgetting the last viewport makes the next call send it again, even if the area has not
    // moved.
    m_viewport = {};
    updateViewport();
}

void HTMLVideoPlayer::onAddedToStage()
{
    AbstractWebViewPlayer::onAddedToStage();
    registry(stage()).append(this);
    // Ends the state left by stop or by leaving the stage, so that a source set meanwhile is
    // shown.
    m_isDestroyed = false;
    invalidateProperties();
    // Scrolling or moving an outer item changes the place on the stage without any signal of this
    // item, hence the look at every frame.
    m_frameWatch = connect(&stage(), &QQuickWindow::afterAnimating, this, &HTMLVideoPlayer::updateViewport);
}

void HTMLVideoPlayer::onRemovedFromStage()
{
    AbstractWebViewPlayer::onRemovedFromStage();
    disconnect(m_frameWatch);
    registry(stage()).removeAll(this);
    destroy();
}

void HTMLVideoPlayer::updateViewport()
{
    if (!page())
        return;
    // Each clipping ancestor cuts the area down: a player from y 0 to 300 in a list from 100 to
    // 500 leaves 100 to 300.
    QRectF viewport = mapRectToScene(boundingRect());
    for (const QQuickItem* outer = parentItem(); outer; outer = outer->parentItem()) {
        if (outer->clip())
            viewport &= outer->mapRectToScene(outer->boundingRect());
    }
    // A native view cannot be empty.
    if (viewport.isEmpty())
        viewport = {0, 0, 1, 1};
    if (std::exchange(m_viewport, viewport) != viewport)
        page()->setViewport(viewport);
}

} // namespace controls
