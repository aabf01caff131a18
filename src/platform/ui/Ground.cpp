#include "platform/ui/Ground.h"

#include "platform/base/Connect.h"
#include "platform/ui/Stage.h"

#include <QQuickItem>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

/// The opaque surfaces of a stage that are on it now.
struct Surfaces {
    std::vector<QPointer<QQuickItem>> items;
};

/// In the order in which its parent paints its children: by z, then as they come.
bool paintsBefore(const QQuickItem* first, const QQuickItem* second)
{
    if (first->z() != second->z())
        return first->z() < second->z();
    const QList<QQuickItem*> siblings = first->parentItem()->childItems();
    return siblings.indexOf(first) < siblings.indexOf(second);
}

/// The item and all that hold it, from the item up.
std::vector<const QQuickItem*> pathOf(const QQuickItem* item)
{
    std::vector<const QQuickItem*> path;
    for (; item; item = item->parentItem())
        path.push_back(item);
    return path;
}

/// Whether `front` is drawn over `back`: inside it, above its own content, or after the branch that holds it.
bool isDrawnOver(const QQuickItem* front, const QQuickItem* back)
{
    const std::vector<const QQuickItem*> frontPath = pathOf(front);
    const std::vector<const QQuickItem*> backPath = pathOf(back);
    // From the root down, to where the paths part.
    auto frontStep = frontPath.rbegin();
    auto backStep = backPath.rbegin();
    if (*frontStep != *backStep)
        return false;
    while (std::next(frontStep) != frontPath.rend() && std::next(backStep) != backPath.rend() &&
           *std::next(frontStep) == *std::next(backStep)) {
        ++frontStep;
        ++backStep;
    }
    if (std::next(frontStep) == frontPath.rend())
        return false; // `front` holds `back`
    // A child with a negative z is drawn under its parent's own content.
    if (std::next(backStep) == backPath.rend())
        return (*std::next(frontStep))->z() >= 0;
    return paintsBefore(*std::next(backStep), *std::next(frontStep));
}

/// The whole pixels of the window that an opaque surface paints, where it is shown whole: upright, at full
/// opacity, and as far as the items around it do not clip it.
QRect paintedPixels(const QQuickItem& surface)
{
    const QPointF topLeft = surface.mapToScene({0, 0});
    const QPointF topRight = surface.mapToScene({surface.width(), 0});
    const QPointF bottomLeft = surface.mapToScene({0, surface.height()});
    if (topLeft.y() != topRight.y() || topLeft.x() != bottomLeft.x() || topRight.x() < topLeft.x() ||
        bottomLeft.y() < topLeft.y())
        return {};
    QRectF painted(topLeft, QPointF(topRight.x(), bottomLeft.y()));
    for (const QQuickItem* item = &surface; item; item = item->parentItem()) {
        if (item->opacity() < 1)
            return {};
        if (item != &surface && item->clip())
            painted &= item->mapRectToScene(item->boundingRect());
    }
    // Only pixels that it covers whole.
    const QPoint first(int(std::ceil(painted.left())), int(std::ceil(painted.top())));
    const QPoint end(int(std::floor(painted.right())), int(std::floor(painted.bottom())));
    return QRect(first, end - QPoint(1, 1));
}

} // namespace

Ground::Ground(QQuickItem& item) : QObject(&item), m_item(item)
{
    base::on(&m_item, &QQuickItem::windowChanged, this, [this](QQuickWindow* window) { follow(window); });
}

Ground* Ground::qmlAttachedProperties(QObject* object)
{
    // QML calls this, and reports a null as an error of the skin that asked.
    auto* item = qobject_cast<QQuickItem*>(object);
    return item ? new Ground(*item) : nullptr;
}

void Ground::setOpaque(bool opaque)
{
    if (std::exchange(m_opaque, opaque) == opaque)
        return;
    follow(m_item.window());
    emit opaqueChanged();
}

void Ground::setHides(bool hides)
{
    if (std::exchange(m_hides, hides) == hides)
        return;
    follow(m_item.window());
    emit hidesChanged();
}

void Ground::follow(QQuickWindow* window)
{
    disconnect(m_frameConnection);
    auto* stage = qobject_cast<Stage*>(window);
    if (!stage) {
        if (std::exchange(m_covered, false))
            emit coveredChanged();
        return;
    }
    auto& surfaces = stage->shared<Surfaces>().items;
    std::erase_if(surfaces, [this](const QPointer<QQuickItem>& item) { return !item || item == &m_item; });
    if (m_opaque)
        surfaces.emplace_back(&m_item);
    if (m_hides)
        m_frameConnection = base::on(stage, &QQuickWindow::afterAnimating, this, [this] { check(); });
    check();
}

void Ground::check()
{
    auto* stage = qobject_cast<Stage*>(m_item.window());
    if (!stage)
        return;
    const QRect ground =
        m_item.mapRectToScene(m_item.boundingRect()).toAlignedRect() & QRect(QPoint(), stage->size());
    QRegion left(ground);
    for (const QPointer<QQuickItem>& surface : stage->shared<Surfaces>().items) {
        if (surface && surface != &m_item && surface->window() == stage && surface->isVisible() &&
            isDrawnOver(surface, &m_item))
            left -= paintedPixels(*surface);
    }
    const bool covered = left.isEmpty();
    if (std::exchange(m_covered, covered) != covered)
        emit coveredChanged();
}

} // namespace ui
