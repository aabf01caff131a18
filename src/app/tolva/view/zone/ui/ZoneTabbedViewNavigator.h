#pragma once

#include "platform/ui/TabbedViewNavigator.h"

#include <QColor>

namespace tolva {

class ZoneButtonBar;

/// The zone screen's tabs, of which the selected one has the course's colours. Its optional part `tabBar`
/// is a `ZoneButtonBar` with a button for each section. Its state is "normal" until it is in a window,
/// then "landscape" or "portrait" by the window's shape, and "disabled" while it is disabled.
class ZoneTabbedViewNavigator : public ui::TabbedViewNavigator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor selectedColor MEMBER m_selectedColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor accentColor MEMBER m_accentColor NOTIFY colorsChanged)

public:
    ZoneTabbedViewNavigator();

signals:
    void colorsChanged();

protected:
    void onSkinAttached() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void updateState();
    void fillTabBar();

    ZoneButtonBar* m_tabBar = nullptr;
    QColor m_selectedColor;
    QColor m_accentColor;
    QMetaObject::Connection m_windowWidth;
    QMetaObject::Connection m_windowHeight;
};

} // namespace tolva
