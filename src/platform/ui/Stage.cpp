#include "platform/ui/Stage.h"

#include "platform/base/ExactClass.h"
#include "platform/base/Logger.h"
#include "platform/device/Device.h"
#include "platform/ui/Artwork.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/SharedContext.h"
#include "platform/ui/SkinStyleSheet.h"
#include "platform/ui/SkinnableComponent.h"
#include "platform/ui/Tweens.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRunnable>
#include <QStyleHints>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ui {

namespace {

constexpr qreal SWIPE_DISTANCE = 100;
constexpr quint64 SWIPE_DURATION_MS = 400;

} // namespace

// The graphics driver starts on a thread of its own, and the window, whose construction asks the driver
// whether it may render on a thread of its own, waits for its answer: what needs no window is done meanwhile.
// The loader thread compiles the style sheet and imports its modules, a thread of its own reads the fonts,
// and this one starts the accessibility bridge and loads the fonts that the last start's first screens used.
// The context that the windows share is made while the window is, and waited for before its first frame.
Stage::Stage(device::Device& device, const QUrl& styleSheet, const QList<const QMetaObject*>& firstViews)
    : Stage(device, prepare(device, styleSheet, firstViews))
{
}

Stage::Prepared Stage::prepare(device::Device& device, const QUrl& styleSheet,
                               const QList<const QMetaObject*>& firstViews)
{
    auto engine = std::make_unique<QQmlEngine>();
    engine->addImportPath("qrc:/qt/qml");
    engine->addImageProvider(ArtworkProvider::NAME, new ArtworkProvider);
    const std::unique_ptr<QQmlComponent> compiling(
        new QQmlComponent(engine.get(), styleSheet, QQmlComponent::Asynchronous));
    const std::future<void> fonts = readEmbeddedFonts();
#if QT_CONFIG(accessibility)
    // Qt starts the platform's accessibility bridge, which looks for the session's message bus, when the
    // first item of a window changes: that needs no window, so it is done here.
    QAccessible::isActive();
#endif

    // Waits for what the loader thread has begun.
    QQmlComponent sheet(engine.get(), styleSheet);
    std::unique_ptr<SkinStyleSheet> created(qobject_cast<SkinStyleSheet*>(sheet.create()));
    if (!created)
        throw base::Error("Unable to load the style sheet: " + sheet.errorString());
    QHash<QUrl, QQmlComponent*> skins;
    for (const QMetaObject* view : firstViews) {
        const QUrl url = created->skinFor(*view, {}, "screen");
        if (!url.isEmpty() && !skins.contains(url))
            skins[url] = new QQmlComponent(engine.get(), url, QQmlComponent::Asynchronous, engine.get());
    }
    // Waits for the fonts' thread.
    loadEmbeddedFonts();
    auto startFonts = device.localStore ? std::make_unique<StartFonts>(*device.localStore) : nullptr;
    if (startFonts)
        StartFonts::ready(startFonts->remembered());
    awaitGraphicsDriver();
    return {std::move(engine), std::move(created), std::move(skins), std::move(startFonts)};
}

Stage::Stage(device::Device& device, Prepared prepared)
    : m_device(device), m_engine(std::move(prepared.engine)), m_styleSheet(std::move(prepared.styleSheet)),
      m_tweens(std::make_unique<Tweens>()), m_skins(std::move(prepared.skins)),
      m_startFonts(std::move(prepared.startFonts)), m_root(new QQuickItem(contentItem()))
{
    m_engine->setIncubationController(incubationController());
    m_root->setTransformOrigin(QQuickItem::TopLeft);
    m_popUps = std::make_unique<PopUpManager>(*this);

    connect(this, &Stage::viewAdded, this, &Stage::settleAfterArrival);
    connect(contentItem(), &QQuickItem::widthChanged, this, &Stage::layOut);
    connect(contentItem(), &QQuickItem::heightChanged, this, &Stage::layOut);
    connect(this, &QWindow::screenChanged, this, &Stage::layOut);
    resize(device.runtime.windowSize);
    contentItem()->setSize(size());
}

Stage::~Stage()
{
    clear();
    // What was put beside the content leaves now, while this is still a stage, and not while the window dies.
    const QSignalBlocker silence(this);
    m_root->setParentItem(nullptr);
    contentItem()->disconnect(this);
}

Stage* Stage::of(const QQuickItem& item)
{
    return qobject_cast<Stage*>(item.window());
}

void Stage::present()
{
    // Making the platform's window asks the driver for its surface format.
    awaitSharedContext();
    // An item that cannot be seen is left out of the frame, and with it the shaders that it needs.
    contentItem()->setOpacity(0);
    connect(
        this, &QQuickWindow::frameSwapped, this,
        [this] {
            contentItem()->setOpacity(1);
            // The thread that draws has nothing to do until the content's frame is asked for.
            if (m_startFonts && !m_startFonts->remembered().isEmpty()) {
                scheduleRenderJob(
                    QRunnable::create([fonts = m_startFonts->remembered()] { StartFonts::ready(fonts); }),
                    QQuickWindow::NoStage);
            }
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    show();
}

void Stage::settleAfterArrival()
{
    // At each arrival, as a run may end at any moment; once the screens settle, the start is over.
    if (m_startFonts)
        m_startFonts->keep();
    // A screen's arrival frees much of what was made on the way: the documents parsed, the skins compiled,
    // the screen before. The heap keeps those pages for itself until it is asked to give them back.
    constexpr device::Milliseconds SETTLING_TIME{1000};
    m_device.scheduler->after(SETTLING_TIME, this, [this, arrival = ++m_arrivals] {
        if (arrival != m_arrivals)
            return;
        if (m_startFonts) {
            m_startFonts->keep();
            m_startFonts.reset();
        }
#ifdef __GLIBC__
        malloc_trim(0);
#endif
        base::Logger::of<Stage>().debug(
            "Gave the memory freed since the last view arrived back to the system");
    });
}

void Stage::setContent(QQuickItem* content)
{
    m_content = content;
    content->setParent(m_root);
    layOut();
    content->setParentItem(m_root);
}

void Stage::clear()
{
    const QSignalBlocker silence(this);
    // Everything leaves while it is whole, and what was waiting to be deleted goes before the engine does.
    m_root->setParentItem(nullptr);
    m_popUps->clear();
    if (m_content)
        m_content->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete m_content;
    m_sharedState.clear();
    m_root->setParentItem(contentItem());
}

void Stage::setScaleRule(std::function<qreal(int)> rule)
{
    m_scaleRule = std::move(rule);
    layOut();
}

void Stage::setResizeForSoftKeyboard(bool resize)
{
    if (std::exchange(m_resizesForSoftKeyboard, resize) == resize)
        return;
    if (!m_keyboardWatch && m_device.softKeyboard)
        m_keyboardWatch = connect(m_device.softKeyboard.get(), &device::SoftKeyboard::rectangleChanged, this,
                                  &Stage::layOut);
    layOut();
}

void Stage::layOut()
{
    const QSizeF available = contentItem()->size();
    const qreal ratio = effectiveDevicePixelRatio();
    const qreal pixels = m_scaleRule ? m_scaleRule(qRound(available.width() * ratio)) : ratio;

    m_styleSheet->setValue("pixelRatio", pixels);
    m_root->setScale(pixels / ratio);
    m_root->setSize(available / m_root->scale());
    if (!m_content)
        return;
    QSizeF size = m_root->size();
    if (m_resizesForSoftKeyboard && m_device.softKeyboard)
        size.rheight() -= m_root->mapRectFromScene(m_device.softKeyboard->rectangle()).height();
    m_content->setSize(size);
}

void Stage::queuePropertyPass(SkinnableComponent* component)
{
    m_propertyPasses.emplace_back(component);
    if (!std::exchange(m_passesScheduled, true))
        QMetaObject::invokeMethod(this, &Stage::runPropertyPasses, Qt::QueuedConnection);
}

void Stage::runPropertyPasses()
{
    while (!m_propertyPasses.empty()) {
        const QPointer<SkinnableComponent> component = m_propertyPasses.front();
        m_propertyPasses.pop_front();
        if (component)
            component->runPropertyPass();
    }
    m_passesScheduled = false;
}

void Stage::prepareSkin(const QMetaObject& viewClass, const QString& styleName, const QString& media)
{
    const QUrl url = m_styleSheet->skinFor(viewClass, styleName, media);
    if (url.isEmpty())
        return;
    QQmlComponent*& cached = m_skins[url];
    if (!cached)
        cached = new QQmlComponent(m_engine.get(), url, QQmlComponent::Asynchronous, m_engine.get());
}

QQuickItem* Stage::createSkin(SkinnableComponent& host, const QString& media)
{
    const QUrl url = m_styleSheet->skinFor(*base::exactClass(host), host.styleName(), media);
    if (url.isEmpty())
        return nullptr;

    QQmlComponent*& cached = m_skins[url];
    if (!cached || cached->isLoading()) {
        // A prepared skin that is still loading is finished here, from what the loader thread has done.
        delete cached;
        cached = new QQmlComponent(m_engine.get(), url, m_engine.get());
    }
    QQmlComponent& component = *cached;

    // The engine must never collect a host, even one that has no parent at the moment.
    QQmlEngine::setObjectOwnership(&host, QQmlEngine::CppOwnership);
    auto* skin = qobject_cast<QQuickItem*>(component.beginCreate(m_engine->rootContext()));
    if (skin) {
        component.setInitialProperties(skin, {{"host", QVariant::fromValue<QObject*>(&host)}});
        skin->setParent(&host);
        skin->setParentItem(&host);
        if (host.childItems().size() > 1)
            skin->stackBefore(host.childItems().first());
        // At the host's size before its bindings first run, so that it is not laid out at none and again.
        skin->setSize(host.size());
        component.completeCreate();
        if (m_startFonts)
            m_startFonts->note(*skin);
    }
    if (!skin || component.isError()) {
        delete skin;
        throw base::Error("Unable to create the skin " + url.toString() + ": " + component.errorString());
    }
    return skin;
}

bool Stage::isTextInputFocused() const
{
    return activeFocusItem() && activeFocusItem()->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

bool Stage::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
        return deliverPointerEvent(static_cast<QPointerEvent*>(event));
    case QEvent::MouseMove:
        notePointer(*static_cast<QPointerEvent*>(event));
        return QQuickWindow::event(event);
    case QEvent::Leave:
        m_mousePointer.reset();
        return QQuickWindow::event(event);
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return deliverKeyEvent(static_cast<QKeyEvent*>(event));
    case QEvent::Close:
        emit windowClosing();
        return QQuickWindow::event(event);
    case QEvent::Expose:
        // The first exposure makes the window's context, which shares with the one made for the web view.
        awaitSharedContext();
        return QQuickWindow::event(event);
    case QEvent::FocusOut:
        m_controlKeyDown = false;
        [[fallthrough]];
    default:
        return QQuickWindow::event(event);
    }
}

bool Stage::deliverPointerEvent(QPointerEvent* event)
{
    notePointer(*event);
    const QPointF position = event->points().isEmpty() ? QPointF() : event->point(0).position();
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin) {
        m_press = {position, event->timestamp()};
        if (!event->points().isEmpty())
            emit pressing(position);
        return QQuickWindow::event(event);
    }

    // Taking the press makes the mouse release that Qt may make from a touch count for nothing.
    const auto press = std::exchange(m_press, std::nullopt);
    const QPointF travel = press ? position - press->position : QPointF();
    const bool isTap = press && travel.manhattanLength() <= qApp->styleHints()->startDragDistance();
    const bool isSwipe = press && travel.manhattanLength() >= SWIPE_DISTANCE * m_root->scale() &&
                         event->timestamp() - press->timestamp <= SWIPE_DURATION_MS;

    if (isTap) {
        const auto* grabber = event->points().isEmpty()
                                  ? nullptr
                                  : qobject_cast<QQuickItem*>(event->exclusiveGrabber(event->point(0)));
        releaseTextFocusOutside(position, grabber);
    }
    const bool handled = QQuickWindow::event(event);
    if (isTap)
        emit tapped(m_root->mapFromScene(position));
    else if (isSwipe)
        emit swiped(qAbs(travel.x()) < qAbs(travel.y()) ? 0 : travel.x() < 0 ? -1 : 1);
    return handled;
}

bool Stage::deliverKeyEvent(QKeyEvent* event)
{
    const bool isPress = event->type() == QEvent::KeyPress;
    if (event->key() == Qt::Key_Control && !event->isAutoRepeat())
        m_controlKeyDown = isPress;

    const bool handled = QQuickWindow::event(event);
    if (isPress)
        emit keyPressed(event->key());
    return handled;
}

void Stage::releaseTextFocusOutside(QPointF scenePosition, const QQuickItem* grabber)
{
    QQuickItem* field = activeFocusItem();
    // The control of the field, whose touch area reaches beyond the field, took the press for it.
    QQuickItem* control = field ? field->parentItem() : nullptr;
    while (control && !qobject_cast<SkinnableComponent*>(control))
        control = control->parentItem();
    const bool isForField = grabber && grabber == control;
    if (isTextInputFocused() && !isForField && !field->contains(field->mapFromScene(scenePosition)))
        m_root->forceActiveFocus(Qt::MouseFocusReason);
}

void Stage::notePointer(const QPointerEvent& event)
{
    const QInputDevice::DeviceType type = event.pointingDevice()->type();
    if ((type == QInputDevice::DeviceType::Mouse || type == QInputDevice::DeviceType::TouchPad) &&
        !event.points().isEmpty())
        m_mousePointer = event.points().first().position();
}

void Stage::hoverAfterLayout()
{
    if (!m_mousePointer || m_hoverAfterLayout)
        return;
    // Sent on this thread once the frame's layouts are done, before what the items show is taken to be drawn.
    m_hoverAfterLayout = connect(this, &QQuickWindow::afterAnimating, this, [this] {
        disconnect(std::exchange(m_hoverAfterLayout, {}));
        if (!m_mousePointer || QGuiApplication::mouseButtons() != Qt::NoButton)
            return;
        QMouseEvent move(QEvent::MouseMove, *m_mousePointer, mapToGlobal(*m_mousePointer), Qt::NoButton,
                         Qt::NoButton, QGuiApplication::keyboardModifiers());
        QCoreApplication::sendEvent(this, &move);
    });
}

} // namespace ui
