/*
 * Shows media in a Qt Multimedia video output and web pages in a Qt WebView, both made from small
 * pieces of QML compiled at run time on the stage's engine. SystemEngines first creates the bare
 * item and then hands it to an adapter, which takes ownership of it and is itself a child of the
 * place it fills. The adapters pass calls on to the engine and turn its callbacks into the signals
 * of the base classes. Closing hides the item at once and leaves the deletion to the event loop.
 */
#include "platform/video/Engines.h"

#include "platform/base/Error.h"
#include "platform/base/Logger.h"
#include "platform/media/Media.h"
#include "platform/ui/Slot.h"
#include "platform/ui/Stage.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QQmlComponent>
#include <QQmlEngine>

#include <unistd.h>

namespace video {

namespace {

/// The engines' modules are imported here and not by a skin, so that they are loaded on first use only.
QQuickItem* createItem(const QByteArray& qml, QQuickItem& place, const QString& complaint)
{
    QQmlEngine& engine = ui::Stage::of(place)->engine();
    QQmlComponent component(&engine);
    component.setData(qml, QUrl());
    // When an import cannot be resolved the component is not ready, nothing is created, and
    // errorString() gives the cause for the exception. The item returned has no parent yet, so the
    // caller must adopt or delete it.
    auto* item = qobject_cast<QQuickItem*>(component.isReady() ? component.create() : nullptr);
    if (!item)
        throw base::Error(complaint + ": " + component.errorString());
    return item;
}

/// Makes what shows each video: drawn among the other items rather than on a plane of its own, so that
/// controls can lie over it, and filtered smoothly when it is scaled.
class SmoothingMediaFactory {
public:
    static QQuickItem* createVideoOutput(QQuickItem& place, const QString& complaint)
    {
        QQuickItem* output = createItem("import QtMultimedia\nVideoOutput {}", place, complaint);
        output->setSmooth(true);
        return output;
    }
};

class SystemMediaPlayer final : public MediaPlayer {
public:
    SystemMediaPlayer(const QUrl& url, QQuickItem* output, QQuickItem& place, media::Services& services)
        : MediaPlayer(&place), m_output(output)
    {
        ui::fillWith(place, output);
        // The QObject parent decides who deletes the output; the parent item, which Qt Quick keeps
        // separately, decides where it is drawn.
        output->setParent(this);
        m_player = services.openPlayer(url, output, this,
                                       {.status = [this](media::Player::Status status) { onStatus(status); },
                                        .failed = [this](const QString& reason) { emit failed(reason); },
                                        .progressed = [this] { emit progressed(); }});
    }

    void play() override { m_player->play(); }
    void pause() override { m_player->pause(); }
    // The interface counts in seconds and the player in whole milliseconds. Rounding keeps 1.9996
    // s at 2000 ms, where a plain cast would cut it to 1999.
    void seek(double position) override { m_player->seek(qRound64(position * 1000)); }
    void setVolume(double volume) override { m_player->setVolume(static_cast<float>(volume)); }
    void close() override
    {
        // deleteLater() waits for the event loop, so sound and picture are ended here rather than
        // left to the destructor.
        m_player->mute();
        m_output->setVisible(false);
        deleteLater();
    }

    double position() const override { return static_cast<double>(m_player->position()) / 1000; }
    double duration() const override
    {
        // A negative length from the player is reported as 0: -1 ms would otherwise become -0.001
        // s.
        return std::max(0.0, static_cast<double>(m_player->duration()) / 1000);
    }
    double loadedFraction() const override { return m_player->loadedFraction(); }

private:
    void onStatus(media::Player::Status status)
    {
        using Status = media::Player::Status;
        // The exchange runs only for Playable and answers the old flag, so opened() is emitted the
        // first time and a later Playable matches no branch at all.
        if (status == Status::Playable && !std::exchange(m_isOpen, true))
            emit opened();
        else if (status == Status::Ended)
            emit ended();
        else if (status == Status::Invalid)
            emit failed(m_player->errorString());
    }

    QQuickItem* m_output;
    // Its player and sound output are children of this, so that what plays can be found from the item that
    // shows it.
    std::unique_ptr<media::Player> m_player;
    bool m_isOpen = false;
};

// The typed parameters let C++ invoke show and run with a plain QString. The handler drops the
// argument of loadingChanged, and as that signal comes when a load starts and again when it
// finishes, locationChanged can come more than once for a page.
constexpr char WEB_VIEW[] = R"(
import QtWebView
WebView {
    signal locationChanged()
    function show(page: string) { loadHtml(page) }
    function run(script: string) { runJavaScript(script) }
    onLoadingChanged: locationChanged()
})";

class SystemWebView final : public WebView {
public:
    // The view sits inside a clipping frame: the frame is what gets moved, cut and hidden, while
    // the view keeps its own size.
    SystemWebView(QQuickItem* view, QQuickItem& place)
        : WebView(&place), m_place(place), m_frame(new QQuickItem), m_view(view)
    {
        ui::fillWith(place, m_frame);
        m_frame->setParent(this);
        m_frame->setClip(true);
        ui::fillWith(place, view);
        view->setParent(m_frame);
        // Clipping and visibility follow the parent item, so without this line the frame would
        // neither cut nor hide the view; the QObject parent above only settles deletion.
        view->setParentItem(m_frame);

        // This signal is declared in QML and has no C++ member to point to, hence the connection
        // by name.
        connect(view, SIGNAL(locationChanged()), this, SIGNAL(locationChanged()));
        // A native view keeps its touches to itself and only asks for the focus; the desktop's lets us see
        // them.
        connect(view, &QQuickItem::activeFocusChanged, this, [this](bool hasFocus) {
            if (hasFocus)
                emit focused();
        });
        // The place must already be in a window. Qt drops the filter by itself when this object is
        // destroyed.
        place.window()->installEventFilter(this);
    }

    void loadHtml(const QString& page) override
    {
        QMetaObject::invokeMethod(m_view, "show", Q_ARG(QString, page));
    }
    void loadUrl(const QUrl& url) override { m_view->setProperty("url", url); }
    void reload() override { QMetaObject::invokeMethod(m_view, "reload"); }
    void runScript(const QString& script) override
    {
        QMetaObject::invokeMethod(m_view, "run", Q_ARG(QString, script));
    }
    void setAttached(bool attached) override { m_frame->setVisible(attached); }
    void setViewport(const QRectF& viewport) override
    {
        const QRectF frame = m_place.mapRectFromScene(viewport);
        m_frame->setPosition(frame.topLeft());
        m_frame->setSize(frame.size());
        // Shifting the view back by the frame's offset keeps the page still while the frame cuts
        // it. With the place at y = 40 in the window and a viewport at y = 100, the frame goes to
        // 60 and the view to -60, so the page still starts at the top of the place.
        m_view->setPosition(-frame.topLeft());
    }
    void close() override
    {
        setAttached(false);
        deleteLater();
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin) {
            // Mouse and touch events both derive from QPointerEvent, so the cast holds for the two
            // types tested above. The filter sits on the window, so the position is in scene
            // coordinates and must be mapped to the frame.
            const QPointF point = static_cast<QPointerEvent*>(event)->point(0).position();
            if (m_frame->isVisible() && m_frame->contains(m_frame->mapFromScene(point)))
                emit focused();
        }
        // The press is only observed; answering true would keep it from the page and from every
        // other item.
        return false;
    }

    QQuickItem& m_place;
    QQuickItem* m_frame;
    QQuickItem* m_view;
};

#ifdef BANDWISE_PAGE_GUARD
const auto logger = base::Logger::of<SystemEngines>();

/// Loads the guard that keeps the engine's pages on the web, once; without it no page may be shown.
bool guardPages()
{
    // The static runs its initializer once, so a failure is remembered as well: later calls log it
    // again but do not retry the load.
    static const QString failure = [] {
        QLibrary guard(QCoreApplication::applicationDirPath() + "/" BANDWISE_PAGE_GUARD);
        using Install = void (*)(void (*report)(const QUrl&));
        // resolve() loads the library if needed and answers null both for a missing library and
        // for a missing symbol. The library stays loaded when the local QLibrary goes away, as
        // only unload() would release it.
        const auto install = reinterpret_cast<Install>(guard.resolve("bandwiseGuardPages"));
        if (!install)
            return guard.errorString();
        install([](const QUrl& blocked) { logger.warn("A page may not reach {0}", blocked.toString()); });
        return QString();
    }();
    if (!failure.isEmpty())
        logger.error("The page guard is missing: {0}", failure);
    return failure.isEmpty();
}
#endif

} // namespace

MediaPlayer* SystemEngines::openMedia(const QUrl& url, QQuickItem& place)
{
    const QString complaint = "Video is not supported in this environment";
    media::Services* services = media::services();
    if (!services)
        throw base::Error(complaint + ": the media module is missing");
    // The output has no owner until the constructor adopts it. The services are checked before it
    // is made, so that failure leaves nothing to clean up.
    return new SystemMediaPlayer(url, SmoothingMediaFactory::createVideoOutput(place, complaint), place,
                                 *services);
}

WebView* SystemEngines::createWebView(QQuickItem& place)
{
    const QString complaint = "The web view is not supported in this environment";
    // The desktop's engine would end the whole process.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        throw base::Error(complaint + ": as root it needs QTWEBENGINE_DISABLE_SANDBOX=1");
    QQuickItem* view = createItem(WEB_VIEW, place, complaint);
#ifdef BANDWISE_PAGE_GUARD
    if (!guardPages()) {
        // No adapter owns the view yet, so it is deleted by hand before the throw. No page has
        // been loaded into it at this point.
        delete view;
        throw base::Error(complaint + ": its pages cannot be kept from the application's files");
    }
#endif
    return new SystemWebView(view, place);
}

} // namespace video
