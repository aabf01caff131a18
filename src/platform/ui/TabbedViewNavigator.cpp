/*
 * Holds several navigators as tabs, hands each one the skin's tab bar to slide along, and passes
 * on their bar changes as its own.
 */
#include "platform/ui/TabbedViewNavigator.h"

namespace ui {

void TabbedViewNavigator::setSelectedIndex(int index)
{
    // QList::value gives null outside the list, so with three tabs both -1 and 3 leave the
    // selection alone.
    if (m_navigators.value(index) &&
        base::assign(this, m_selectedIndex, index, &TabbedViewNavigator::selectedIndexChanged)) {
        emit tabBarChanged();
    }
}

void TabbedViewNavigator::onSkinAttached()
{
    for (ViewNavigator* navigator : std::as_const(m_navigators)) {
        navigator->setTabBar(part("tabBar"));
        connect(navigator, &ViewNavigator::barsChanged, this, &TabbedViewNavigator::tabBarChanged);
    }
}

void TabbedViewNavigator::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    if (newGeometry.size() != oldGeometry.size()) {
        for (ViewNavigator* navigator : m_navigators)
            navigator->finishSlide();
    }
    SkinnableComponent::geometryChange(newGeometry, oldGeometry);
}

} // namespace ui
