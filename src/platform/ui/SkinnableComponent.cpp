/*
 * Runs a component's life on the stage: arriving, getting texts and a skin, committing changed
 * properties in queued passes, and leaving. updateMembership() compares m_onStage with
 * belongsOnStage() and enters or leaves where they differ; the component then passes the news to
 * the nearest components inside it, so outer ones arrive before inner ones. m_stage outlasts a
 * departure, while m_onStage tells whether the component is there now. Signals and hooks can
 * change the tree, so the state is checked again after them.
 */
#include "platform/ui/SkinnableComponent.h"

#include "platform/device/Device.h"
#include "platform/ui/CopySource.h"
#include "platform/ui/SkinStyleSheet.h"
#include "platform/ui/Stage.h"

#include <QJSEngine>

namespace ui {

namespace {

using Components = QList<QPointer<SkinnableComponent>>;

// Does not descend into a component it finds: those further in are reached through that one, when
// it visits its own.
void collectInner(const QQuickItem& item, Components& found)
{
    for (QQuickItem* child : item.childItems()) {
        if (auto* component = qobject_cast<SkinnableComponent*>(child))
            found.append(component);
        else
            collectInner(*child, found);
    }
}

/// Visits the components whose nearest enclosing component is `item`; `visit` may change the tree.
template <class Visit>
void forEachInner(const QQuickItem& item, Visit visit)
{
    // The list is complete before the first visit, and its guarded pointers turn null for
    // components that an earlier visit deletes.
    Components inner;
    collectInner(item, inner);
    for (const auto& component : inner) {
        if (component)
            visit(*component);
    }
}

} // namespace

SkinnableComponent::SkinnableComponent() = default;

SkinnableComponent::~SkinnableComponent()
{
    // Bindings of the skin must not run against a host that is half destroyed.
    m_onStage = false;
    delete m_skin;
}

Stage& SkinnableComponent::stage() const
{
    // The stage is still known after the component has left it, so onRemovedFromStage() can use
    // stage() and device().
    if (!m_stage)
        throw base::Error(QString(metaObject()->className()) + " has not been on the stage yet");
    return *m_stage;
}

device::Device& SkinnableComponent::device() const
{
    return stage().device();
}

void SkinnableComponent::setCurrentState(const QString& state)
{
    base::assign(this, m_currentState, state, &SkinnableComponent::currentStateChanged);
}

void SkinnableComponent::setStyleName(const QString& name)
{
    base::assign(this, m_styleName, name, &SkinnableComponent::stylesChanged);
}

void SkinnableComponent::setStyle(const QString& name, const QVariant& value)
{
    base::assign(this, m_styles[name], value, &SkinnableComponent::stylesChanged);
}

QVariant SkinnableComponent::getStyle(const QString& name) const
{
    // A style set on the component itself wins over the theme's value of that name.
    return m_styles.value(name, m_stage ? m_stage->styleSheet().value(name) : QVariant());
}

QString SkinnableComponent::copy(const QString& id, const QVariantMap& values) const
{
    // Reading the property through the engine makes the binding that called us depend on it.
    if (QJSEngine* engine = qjsEngine(this))
        engine->toScriptValue(static_cast<QObject*>(const_cast<SkinnableComponent*>(this)))
            .property("copyLoaded");
    return isCopyLoaded() ? m_copySource->getCopyForId(id, values) : QString();
}

QString SkinnableComponent::copyLink(const QString& id, const QVariantMap& values) const
{
    // Called before the check, so that a binding comes to depend on copyLoaded even while the
    // texts are missing, and runs again once they are there.
    const QString text = copy(id, values);
    return isCopyLoaded() && m_copySource->hasCopyForId(id) ? text : QString();
}

void SkinnableComponent::openCopyLink(const QString& id, const QString& target,
                                      const QVariantMap& values) const
{
    if (const QString address = copyLink(id, values); !address.isEmpty())
        device().urlOpener->open(address, target);
}

QString SkinnableComponent::copyLanguage() const
{
    return isCopyLoaded() ? m_copySource->getLanguageCode() : QString();
}

bool SkinnableComponent::isCopyLoaded() const
{
    return m_copySource && m_copySource->isCopyLoaded();
}

void SkinnableComponent::setCopySource(const CopySource* source)
{
    m_ownCopySource = source;
    inheritCopySource();
}

void SkinnableComponent::inheritCopySource()
{
    const SkinnableComponent* outer = enclosingComponent();
    const CopySource* inherited = outer     ? outer->m_copySource
                                  : m_stage ? m_stage->defaultCopySource
                                            : nullptr;
    // The component's own source comes first, then that of the nearest outer component, then the
    // stage's default. Setting a null source therefore returns to the inherited one.
    m_copySource = m_ownCopySource ? m_ownCopySource : inherited;
    emit copyChanged();
    if (m_admitsChildren)
        forEachInner(*this, [](SkinnableComponent& inner) { inner.inheritCopySource(); });
}

void SkinnableComponent::invalidateProperties()
{
    // However many changes come before the pass runs, it is queued once.
    if (m_onStage && !std::exchange(m_passQueued, true))
        m_stage->queuePropertyPass(this);
}

void SkinnableComponent::runPropertyPass()
{
    // Cleared before the commit, so that a change made during commitProperties() queues another
    // pass and is not lost.
    m_passQueued = false;
    if (!m_onStage)
        return;
    base::guarded([this] { commitProperties(); });
    // The commit may have taken the component off the stage; creationComplete() then waits for a
    // pass that ends on it. It is emitted once, even if the component leaves and returns.
    if (m_onStage && !std::exchange(m_creationComplete, true))
        emit creationComplete();
}

void SkinnableComponent::addListener(std::type_index type, QObject* owner,
                                     std::function<void(const void*)> handler)
{
    // Listeners whose owner is gone are dropped here, when the next one is added; until then
    // bubble() skips them.
    m_listeners.removeIf([](const Listener& listener) { return !listener.owner; });
    m_listeners.append({type, owner, std::move(handler)});
}

void SkinnableComponent::bubble(QQuickItem& origin, std::type_index type, const void* event)
{
    // The path is fixed beforehand, since a handler may take the origin out of the tree.
    QList<Listener> path;
    // Handlers run from the origin outwards. The owner is tested just before each call, as an
    // earlier handler may have deleted it.
    for (QQuickItem* item = &origin; item; item = item->parentItem()) {
        if (const auto* component = qobject_cast<SkinnableComponent*>(item))
            path += component->m_listeners;
    }
    for (const Listener& listener : path) {
        if (listener.type == type && listener.owner)
            base::guarded([&] { listener.handler(event); });
    }
}

void SkinnableComponent::retire()
{
    m_retired = true;
    updateMembership();
}

void SkinnableComponent::componentComplete()
{
    QQuickItem::componentComplete();
    updateMembership();
}

void SkinnableComponent::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange && change != ItemParentHasChanged)
        return;

    // Qt tells children before their parents. A child waits for its parent, which then passes the news on.
    const SkinnableComponent* outer = enclosingComponent();
    // Unequal values mean that the outer component has its own update still to come. When a tree
    // with outer A and inner B enters a window, B hears first, finds A off the stage though it
    // belongs there, and waits; A then enters and visits B.
    if (!outer || outer->m_onStage == outer->belongsOnStage())
        updateMembership();
}

void SkinnableComponent::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_skin)
        m_skin->setSize(newGeometry.size());
}

// deleteLater() comes through here; a plain delete sends no such event and goes straight to the
// destructor.
bool SkinnableComponent::event(QEvent* event)
{
    // The last moment at which the whole object, and so its mediator's view, is still intact.
    if (event->type() == QEvent::DeferredDelete)
        retire();
    return QQuickItem::event(event);
}

SkinnableComponent* SkinnableComponent::enclosingComponent() const
{
    for (QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        if (auto* component = qobject_cast<SkinnableComponent*>(item))
            return component;
    }
    return nullptr;
}

// The outer component admits children only at the end of its enterStage(), so an inner one cannot
// arrive before the outer one's onAddedToStage() has run.
bool SkinnableComponent::belongsOnStage() const
{
    const SkinnableComponent* outer = enclosingComponent();
    return !m_retired && isComponentComplete() && Stage::of(*this) &&
           (!outer || (outer->m_admitsChildren && outer->window()));
}

void SkinnableComponent::updateMembership()
{
    if (m_onStage == belongsOnStage())
        return;
    if (m_onStage)
        leaveStage();
    else
        enterStage();
}

void SkinnableComponent::enterStage()
{
    m_stage = Stage::of(*this);
    m_onStage = true;
    inheritCopySource();
    emit m_stage->viewAdded(this);
    // A receiver of viewAdded may have taken the component off again, in which case leaveStage()
    // has already run.
    if (!m_onStage)
        return;

    invalidateProperties();
    // The skin is requested once and kept when the component leaves and returns. A held skin
    // leaves m_skinRequested false, so that attachHeldSkin() can still ask for it.
    if (!m_isSkinHeld && !std::exchange(m_skinRequested, true))
        base::guarded([this] { attachSkin(); });
    base::guarded([this] { onAddedToStage(); });
    emit addedToStage();

    // Not simply true, since the hook or a receiver of addedToStage() may have removed the
    // component.
    m_admitsChildren = m_onStage;
    forEachInner(*this, [](SkinnableComponent& inner) { inner.updateMembership(); });
}

void SkinnableComponent::leaveStage()
{
    // Both flags fall before anybody is told, so that a nested update finds the component gone and
    // the inner ones, visited last, find that they no longer belong.
    m_onStage = false;
    m_admitsChildren = false;
    if (m_stage)
        emit m_stage->viewRemoved(this);
    base::guarded([this] { onRemovedFromStage(); });
    emit removedFromStage();
    forEachInner(*this, [](SkinnableComponent& inner) { inner.updateMembership(); });
}

void SkinnableComponent::prepareSkin(Stage& stage)
{
    // Makes the skin ahead of the arrival; enterStage() then finds it requested and does not make
    // a second one.
    if (std::exchange(m_skinRequested, true))
        return;
    m_stage = &stage;
    // The texts are there from the start, so that they are laid out once.
    inheritCopySource();
    base::guarded([this] { attachSkin(); });
}

void SkinnableComponent::attachHeldSkin()
{
    // The order of the tests matters. Off the stage this only lifts the hold and leaves
    // m_skinRequested false, so that enterStage() attaches the skin later.
    if (!std::exchange(m_isSkinHeld, false) || !m_onStage || std::exchange(m_skinRequested, true))
        return;
    base::guarded([this] { attachSkin(); });
    // As they would have on arrival, had the skin come with it.
    if (m_admitsChildren)
        forEachInner(*this, [](SkinnableComponent& inner) { inner.updateMembership(); });
}

// Sizes flow both ways: the skin's implicit size becomes the component's, and the component's
// actual size is imposed on the skin. A skin of implicit size 200 by 40 in a component with a set
// width of 300 is laid out at 300 by 40. onSkinAttached() runs even when no skin was made.
void SkinnableComponent::attachSkin()
{
    m_skin = m_stage->createSkin(*this, skinMedia());
    if (m_skin) {
        const auto adoptImplicitSize = [this] {
            setImplicitSize(m_skin->implicitWidth(), m_skin->implicitHeight());
        };
        connect(m_skin, &QQuickItem::implicitWidthChanged, this, adoptImplicitSize);
        connect(m_skin, &QQuickItem::implicitHeightChanged, this, adoptImplicitSize);
        adoptImplicitSize();
        // A component whose size was already set gets no geometryChange() here, so the skin must
        // be given the size once by hand.
        m_skin->setSize(size());
        findNewParts();
    }
    onSkinAttached();
}

void SkinnableComponent::findNewParts()
{
    if (!m_skin)
        return;
    // Can be run again when the skin has grown. The first object found under a name keeps it, and
    // a later one takes over only if the entry has become null.
    for (QObject* object : QObjectList{m_skin} + m_skin->findChildren<QObject*>()) {
        if (!object->objectName().isEmpty() && !m_parts.value(object->objectName()))
            m_parts.insert(object->objectName(), object);
    }
}

} // namespace ui
