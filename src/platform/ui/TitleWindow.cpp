/*
 * Shows a movable pop-up whose skin state reflects being enabled, active and with a control bar.
 * Its position comes from centring, repeated at each change of size, or from a drag, after which a
 * new size only applies the clamp again. Closing takes effect once.
 */
#include "platform/ui/TitleWindow.h"

#include "platform/ui/Slot.h"

#include <cmath>

namespace ui {

namespace {

// With a size of 300 in a space of 1000, an edge at 800 comes back to 700 and one at -20 to 0.
qreal clampEdge(qreal edge, qreal size, qreal space)
{
    return edge < 0 ? 0 : std::min(edge, space - size);
}

} // namespace

TitleWindow::TitleWindow(const QString& styleName)
{
    setStyleName(styleName);
    listen<CloseEvent>(this, [this](const CloseEvent&) { close(); });
    connect(this, &QQuickItem::enabledChanged, this, &TitleWindow::updateState);
    updateState();
}

void TitleWindow::updateState()
{
    const QString state = !isEnabled() ? "disabled" : m_active ? "normal" : "inactive";
    setCurrentState(m_controlBarContent ? state + "WithControlBar" : state);
}

void TitleWindow::setActive(bool active)
{
    if (base::assign(this, m_active, active, &TitleWindow::activeChanged))
        updateState();
}

void TitleWindow::setControlBarContent(QQuickItem* content)
{
    dispose(std::exchange(m_controlBarContent, content));
    if (content)
        content->setParent(this);
    emit controlBarContentChanged();
    updateState();
}

void TitleWindow::setTitle(const QString& title)
{
    base::assign(this, m_title, title, &TitleWindow::titleChanged);
}

void TitleWindow::setContent(QQuickItem* content)
{
    // The first content leaves a centred window centred while it takes its size; replacing
    // existing content ends that, so the window stays where the user sees it.
    m_centered = m_centered && !m_content;
    dispose(std::exchange(m_content, content));
    if (content)
        content->setParent(this);
    emit contentChanged();
}

void TitleWindow::setCloseButtonVisible(bool visible)
{
    base::assign(this, m_closeButtonVisible, visible, &TitleWindow::closeButtonVisibleChanged);
}

void TitleWindow::center()
{
    m_centered = true;
    if (const QQuickItem* space = parentItem()) {
        // Whole pixels; a window taller than the space is placed at 0, so that its top stays in
        // view.
        setPosition({std::floor((space->width() - width()) / 2),
                     std::max(0.0, std::floor((space->height() - height()) / 2))});
    }
}

void TitleWindow::dragTo(qreal x, qreal y)
{
    m_centered = false;
    if (const QQuickItem* space = parentItem(); space && m_clamped)
        setPosition({clampEdge(x, width(), space->width()), clampEdge(y, height(), space->height())});
    else
        setPosition({x, y});
}

void TitleWindow::close()
{
    if (std::exchange(m_closed, true))
        return;
    dispose(this);
    emit closed();
}

void TitleWindow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    SkinnableComponent::geometryChange(newGeometry, oldGeometry);
    // The setPosition calls below come back here with an unchanged size, and this return ends the
    // recursion.
    if (newGeometry.size() == oldGeometry.size())
        return;

    // A window that grows near an edge must not push its controls off the stage.
    if (m_centered)
        center();
    else
        dragTo(x(), y());
}

} // namespace ui
