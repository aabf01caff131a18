#pragma once

#include "platform/ui/ButtonBar.h"

#include <QColor>

namespace tolva {

/// The zone screen's tabs as a button bar, whose selected button takes the course's colour. Its items also
/// carry `enabled`, for a tab that a direct start locks.
class ZoneButtonBar : public ui::ButtonBar {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor selectedColor MEMBER m_selectedColor NOTIFY colorsChanged)
    /// The edge along the top of the selected button.
    Q_PROPERTY(QColor accentColor MEMBER m_accentColor NOTIFY colorsChanged)

signals:
    void colorsChanged();

private:
    QColor m_selectedColor;
    QColor m_accentColor;
};

} // namespace tolva
