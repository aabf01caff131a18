#pragma once

#include "platform/ui/TabbedViewNavigator.h"

#include <QColor>

namespace tolva {

/// The zone screen's tabs, of which the selected one has the course's colours.
class ZoneTabbedViewNavigator : public ui::TabbedViewNavigator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor selectedColor MEMBER m_selectedColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor accentColor MEMBER m_accentColor NOTIFY colorsChanged)

signals:
    void colorsChanged();

private:
    QColor m_selectedColor;
    QColor m_accentColor;
};

} // namespace tolva
