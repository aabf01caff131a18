#pragma once

#include "platform/ui/SkinnableComponent.h"
#include "platform/xml/Node.h"

namespace lumio {

/// One button for each course of the menu, of which one is always selected.
class ProgressCourseButtonBar : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    /// Records of `courseClass` and `label`, in menu order.
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)

public:
    void setCourses(const xml::NodeList& courses);
    /// Selects the first button of that class, once there are courses; a class without one leaves the
    /// selection where it is.
    void setCourseClass(const QString& courseClass);

    const QVariantList& items() const { return m_items; }
    int selectedIndex() const { return m_selectedIndex; }
    QString selectedCourseClass() const;

    /// A tap on a button; a tap on the selected one changes nothing.
    Q_INVOKABLE void select(int index);

signals:
    /// Only for a learner's choice, never for a selection made in code.
    void change();
    void itemsChanged();
    void selectedIndexChanged();

private:
    void setSelectedIndex(int index);
    void selectWantedCourse();

    QVariantList m_items;
    QString m_wantedCourseClass;
    bool m_hasCourses = false;
    bool m_isCourseClassPending = false;
    int m_selectedIndex = -1;
};

} // namespace lumio
