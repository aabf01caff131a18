#include "platform/ui/Drawn.h"

#include "platform/base/Connect.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace ui {

Drawn::Drawn(QQuickItem& item) : QObject(&item), m_item(item)
{
    base::on(&m_item, &QQuickItem::windowChanged, this, [this](QQuickWindow* window) {
        setShown(false);
        follow(window);
    });
    base::on(&m_item, &QQuickItem::visibleChanged, this, [this] {
        if (!m_item.isVisible())
            setShown(false);
        follow(m_item.window());
    });
    follow(m_item.window());
}

Drawn::~Drawn()
{
    disconnect(m_sync);
    disconnect(m_swap);
}

Drawn* Drawn::qmlAttachedProperties(QObject* object)
{
    // QML calls this, and reports a null as an error of the skin that asked.
    auto* item = qobject_cast<QQuickItem*>(object);
    return item ? new Drawn(*item) : nullptr;
}

void Drawn::follow(QQuickWindow* window)
{
    disconnect(m_sync);
    disconnect(m_swap);
    m_watch.reset();
    if (!window) {
        setShown(false);
        return;
    }
    if (m_shown || !m_item.isVisible())
        return;

    // Both signals come on the thread that renders. The main thread waits while the scene is synchronised,
    // so the items can be read then; the frame is on the screen once it has been swapped, and the news goes
    // back through the window, which is there while it draws.
    const auto watch = m_watch = std::make_shared<Watch>();
    m_sync = connect(
        window, &QQuickWindow::beforeSynchronizing, window,
        [this, watch] {
            if (isInFrame())
                watch->inFrame = true;
        },
        Qt::DirectConnection);
    m_swap = connect(
        window, &QQuickWindow::frameSwapped, window,
        [window, watch, self = QPointer(this)] {
            if (!watch->inFrame.exchange(false))
                return;
            QMetaObject::invokeMethod(
                window,
                [watch, self] {
                    if (self && self->m_watch == watch)
                        self->setShown(self->m_item.isVisible());
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

bool Drawn::isInFrame() const
{
    if (!m_item.isVisible())
        return false;
    for (const QQuickItem* item = &m_item; item; item = item->parentItem()) {
        if (item->opacity() <= 0)
            return false;
    }
    return true;
}

void Drawn::setShown(bool shown)
{
    if (std::exchange(m_shown, shown) == shown)
        return;
    if (shown) {
        disconnect(m_sync);
        disconnect(m_swap);
        m_watch.reset();
    }
    emit shownChanged();
}

} // namespace ui
