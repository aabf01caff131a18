#pragma once

#include "platform/ui/ViewNavigator.h"

#include <QQmlListProperty>

namespace ui {

/// Navigators as tabs; only the selected one is on the stage. The skin shows `selectedNavigator` in a
/// `Slot`, and may have the part `tabBar`.
class TabbedViewNavigator : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<ui::ViewNavigator> navigators READ navigatorList CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(ui::ViewNavigator* selectedNavigator READ selectedNavigator NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool tabBarVisible READ isTabBarVisible NOTIFY tabBarChanged)
    Q_PROPERTY(bool reservesTabBar READ reservesTabBar NOTIFY tabBarChanged)
    Q_CLASSINFO("DefaultProperty", "navigators")

public:
    /// The tabs are fixed before the first arrival.
    const QList<ViewNavigator*>& navigators() const { return m_navigators; }
    QQmlListProperty<ViewNavigator> navigatorList() { return {this, &m_navigators}; }

    int selectedIndex() const { return m_selectedIndex; }
    /// An index without a tab is ignored.
    void setSelectedIndex(int index);
    ViewNavigator* selectedNavigator() const { return m_navigators.value(m_selectedIndex); }

    bool isTabBarVisible() const { return !selectedNavigator() || selectedNavigator()->isTabBarVisible(); }
    bool reservesTabBar() const { return !selectedNavigator() || selectedNavigator()->reservesTabBar(); }

signals:
    void selectedIndexChanged();
    void tabBarChanged();

protected:
    void onSkinAttached() override;
    /// Ends the slides first, so that the tab bar that one of them moves takes its place for the new size.
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QList<ViewNavigator*> m_navigators;
    int m_selectedIndex = 0;
};

} // namespace ui
