/*
 * Hosts an item inside a slot: sizes flow down from the slot to the item, implicit sizes flow back
 * up. The free functions below tie an item to a parent for good, or remove it.
 */
#include "platform/ui/Slot.h"

#include "platform/ui/Stage.h"

namespace ui {

void Slot::setItem(QQuickItem* item)
{
    if (item == m_item)
        return;

    if (const QPointer<QQuickItem> old = std::exchange(m_item, item)) {
        // The old item may already sit under another parent, which must keep it.
        old->disconnect(this);
        if (old->parentItem() == this)
            old->setParentItem(nullptr);
    }
    if (item) {
        connect(item, &QQuickItem::implicitWidthChanged, this, &Slot::adoptImplicitSize);
        connect(item, &QQuickItem::implicitHeightChanged, this, &Slot::adoptImplicitSize);
        // Sized before it is parented, so that it arrives on the stage at its final size.
        item->setSize(size());
        item->setParentItem(this);
        if (Stage* stage = Stage::of(*this))
            stage->hoverAfterLayout();
    }
    adoptImplicitSize();
    emit itemChanged();
}

void Slot::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_item && m_item->parentItem() == this)
        m_item->setSize(newGeometry.size());
}

void Slot::adoptImplicitSize()
{
    setImplicitSize(m_item ? m_item->implicitWidth() : 0, m_item ? m_item->implicitHeight() : 0);
}

InputShield::InputShield(QQuickItem* parent) : QQuickItem(parent)
{
    // Qt Quick delivers presses only for accepted buttons, and by default an item accepts none.
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
    setAcceptHoverEvents(true);
}

void fillWith(QQuickItem& parent, QQuickItem* item)
{
    const auto fit = [&parent, item] { item->setSize(parent.size()); };
    // With `item` as context, the connections end when it is destroyed.
    QObject::connect(&parent, &QQuickItem::widthChanged, item, fit);
    QObject::connect(&parent, &QQuickItem::heightChanged, item, fit);
    fit();
    item->setParent(&parent);
    item->setParentItem(&parent);
}

void dispose(QQuickItem* item)
{
    if (item) {
        item->deleteLater();
        item->setParentItem(nullptr);
    }
}

} // namespace ui
