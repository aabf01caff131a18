/*
 * Keeps a tab bar in step with the navigator's sections and names the view state after the
 * window's shape. Labels and enabled flags flow from the sections to the bar, while the selected
 * index flows both ways. The state is worked out anew when the window, its size or the enabled
 * flag changes.
 */
#include "app/tolva/view/zone/ui/ZoneTabbedViewNavigator.h"

#include "app/tolva/view/zone/ui/ZoneButtonBar.h"

#include <QQuickWindow>

namespace tolva {

ZoneTabbedViewNavigator::ZoneTabbedViewNavigator()
{
    setCurrentState("normal");
}

void ZoneTabbedViewNavigator::onSkinAttached()
{
    TabbedViewNavigator::onSkinAttached();
    m_tabBar = part<ZoneButtonBar>("tabBar");
    // The bar is optional; without it nothing below is connected, so `fillTabBar` can rely on
    // `m_tabBar`.
    if (!m_tabBar)
        return;
    for (ui::ViewNavigator* navigator : navigators()) {
        base::on(navigator, &ui::ViewNavigator::tabChanged, this, [this] { fillTabBar(); });
        base::on(navigator, &QQuickItem::enabledChanged, this, [this] { fillTabBar(); });
    }
    fillTabBar();
    m_tabBar->setSelectedIndex(selectedIndex());
    base::on(this, &TabbedViewNavigator::selectedIndexChanged, m_tabBar,
             [this] { m_tabBar->setSelectedIndex(selectedIndex()); });
    // Connected last, so that copying the first index to the bar above cannot come back as a
    // change.
    base::on(m_tabBar, &ui::ButtonBar::change, this, [this] { setSelectedIndex(m_tabBar->selectedIndex()); });
}

void ZoneTabbedViewNavigator::fillTabBar()
{
    QVariantList items;
    for (const ui::ViewNavigator* navigator : navigators()) {
        items.append(QVariantMap{{"label", navigator->property("label")},
                                 {"data", navigator->objectName()},
                                 {"enabled", navigator->isEnabled()}});
    }
    m_tabBar->setItems(items);
}

void ZoneTabbedViewNavigator::itemChange(ItemChange change, const ItemChangeData& data)
{
    TabbedViewNavigator::itemChange(change, data);
    if (change == ItemSceneChange) {
        // Leaving a window passes a null one, so the old connections are dropped in either case;
        // otherwise a former window would still drive the state.
        disconnect(m_windowWidth);
        disconnect(m_windowHeight);
        if (data.window) {
            m_windowWidth = connect(data.window, &QWindow::widthChanged, this, [this] { updateState(); });
            m_windowHeight = connect(data.window, &QWindow::heightChanged, this, [this] { updateState(); });
        }
    }
    if (change == ItemSceneChange || change == ItemEnabledHasChanged)
        updateState();
}

void ZoneTabbedViewNavigator::updateState()
{
    // Being disabled outranks the window's shape. A square window, such as 800 by 800, counts as
    // landscape.
    if (!isEnabled())
        setCurrentState("disabled");
    else if (const QQuickWindow* shown = window())
        setCurrentState(shown->width() >= shown->height() ? "landscape" : "portrait");
    else
        setCurrentState("normal");
}

} // namespace tolva
