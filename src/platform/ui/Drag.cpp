/*
 * Runs one drag at a time on each stage, from start() to the release or cancellation of the
 * pointer. The drag filters the stage's events: each move goes to follow(), which places the
 * picture and looks up the drop target beneath it. setTarget() keeps the highlight of the old and
 * new targets in step. release() delivers the data and emits completed(), while an interruption
 * goes straight to end() and emits nothing.
 */
#include "platform/ui/Drag.h"

#include "platform/base/Error.h"
#include "platform/ui/Slot.h"
#include "platform/ui/Stage.h"

#include <QPainter>

#include <algorithm>

namespace ui {

namespace {

struct RunningDrag {
    QPointer<Drag> drag;
};

/// The topmost drop target or input shield at a point of the scene.
QQuickItem* obstacleAt(QQuickItem& item, QPointF scenePosition)
{
    const bool isInside = item.contains(item.mapFromScene(scenePosition));
    if (!item.isVisible() || (item.clip() && !isInside))
        return nullptr;

    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    // Children are tried from the top down, even when the point is outside this item, because an
    // item that does not clip can have children beyond its bounds.
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* found = obstacleAt(**child, scenePosition))
            return found;
    }
    return isInside && (dynamic_cast<DropTarget*>(&item) || qobject_cast<InputShield*>(&item)) ? &item
                                                                                               : nullptr;
}

} // namespace

QQuickItem* scrollerAround(const QQuickItem& item)
{
    QQuickItem* ancestor = item.parentItem();
    // inherits() also matches derived types such as ListView. The search begins at the parent, so
    // the item itself never counts.
    while (ancestor && !ancestor->inherits("QQuickFlickable"))
        ancestor = ancestor->parentItem();
    return ancestor;
}

Drag* Drag::start(QQuickItem& initiator, QPointF scenePosition, const QImage& picture, std::any data)
{
    Stage& stage = *Stage::of(initiator);
    QPointer<Drag>& running = stage.shared<RunningDrag>().drag;
    // A finished drag that is no longer in the scene does not block a new one.
    if (running && running->parentItem())
        return nullptr;

    running = new Drag(initiator, picture, std::move(data));
    running->setParent(&stage.root());
    running->setParentItem(&stage.root());
    // Needs the parent item set above, since follow() maps and searches through it.
    running->follow(scenePosition);
    stage.installEventFilter(running);
    return running;
}

Drag::Drag(QQuickItem& initiator, const QImage& picture, std::any data)
    : m_initiator(&initiator), m_scroller(scrollerAround(initiator)), m_picture(picture),
      m_data(std::move(data))
{
    setObjectName("dragImage");
    setSize(picture.deviceIndependentSize());
    setOpacity(0.8);
    setZ(std::numeric_limits<int>::max());
    if (m_scroller) {
        // Must be read before scrolling is switched off, as end() restores this value.
        m_scrollerWasInteractive = m_scroller->property("interactive").toBool();
        m_scroller->setProperty("interactive", false);
    }
}

void Drag::paint(QPainter* painter)
{
    painter->drawImage(boundingRect(), m_picture);
}

bool Drag::eventFilter(QObject*, QEvent* event)
{
    const auto followPointer = [&] {
        if (const auto& points = static_cast<QPointerEvent*>(event)->points(); !points.isEmpty())
            follow(points.first().position());
    };
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
        followPointer();
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        // The release may lie elsewhere than the last move, so the target is looked up once more.
        followPointer();
        base::guarded([this] { release(); });
        break;
    case QEvent::TouchCancel:
    case QEvent::FocusOut:
        end();
        break;
    default:
        break;
    }
    // Events are only watched, so they still reach the stage.
    return false;
}

void Drag::follow(QPointF scenePosition)
{
    // Centres the picture on the pointer: at (300, 200), a picture of 100 by 50 goes to (250,
    // 175).
    setPosition(parentItem()->mapFromScene(scenePosition) - boundingRect().center());
    QQuickItem* under = obstacleAt(*parentItem(), scenePosition);
    const auto* target = dynamic_cast<DropTarget*>(under);
    // The initiator counts even if it refuses drops, so that release() can report it. An input
    // shield is no DropTarget, so it gives null and hides the targets beneath.
    setTarget(target && (under == m_initiator || target->acceptsDrop()) ? under : nullptr);
}

void Drag::setTarget(QQuickItem* target)
{
    if (m_target && m_target != target)
        dynamic_cast<DropTarget&>(*m_target).setDragOver(false);
    m_target = target;
    if (target)
        dynamic_cast<DropTarget&>(*target).setDragOver(target != m_initiator);
}

void Drag::release()
{
    // Taken before end(), which clears m_target and the target's highlight.
    QQuickItem* target = m_target;
    const bool isOverInitiator = target && target == m_initiator;
    end();
    if (target && m_initiator && !isOverInitiator)
        dynamic_cast<DropTarget&>(*target).drop(m_data);
    emit completed(isOverInitiator);
}

void Drag::end()
{
    setTarget(nullptr);
    if (m_scroller)
        m_scroller->setProperty("interactive", m_scrollerWasInteractive);
    window()->removeEventFilter(this);
    // release() still reads m_data and emits completed() after this, so the object has to outlive
    // the call.
    dispose(this);
}

} // namespace ui
