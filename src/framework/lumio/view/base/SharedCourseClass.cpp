/*
 * Lets skin items read a value held per stage. Each attached object looks up the shared value
 * again when its item's window changes, moves its connection over and emits changed only if the
 * visible value differs.
 */
#include "framework/lumio/view/base/SharedCourseClass.h"

#include <QQuickItem>

namespace lumio {

void SharedCourseClass::setValue(const QString& value)
{
    // QString's == takes null and empty as equal, so nullness is compared separately.
    if (value == m_value && value.isNull() == m_value.isNull())
        return;
    m_value = value;
    emit changed();
}

SharedCourseClassAttached::SharedCourseClassAttached(QQuickItem& item, Lookup lookup)
    : QObject(&item), m_item(item), m_lookup(lookup)
{
    connect(&m_item, &QQuickItem::windowChanged, this, &SharedCourseClassAttached::follow);
    follow();
}

SharedCourseClassAttached* SharedCourseClassAttached::attach(QObject* object, Lookup lookup)
{
    auto* item = qobject_cast<QQuickItem*>(object);
    return item ? new SharedCourseClassAttached(*item, lookup) : nullptr;
}

void SharedCourseClassAttached::follow()
{
    ui::Stage* stage = ui::Stage::of(m_item);
    SharedCourseClass* shared = stage ? &m_lookup(*stage) : nullptr;
    if (shared == m_shared)
        return;
    // Read before m_shared is switched, as value() goes through it.
    const QString before = value();
    disconnect(m_connection);
    m_shared = shared;
    if (shared)
        m_connection =
            connect(shared, &SharedCourseClass::changed, this, &SharedCourseClassAttached::changed);
    if (value() != before || value().isNull() != before.isNull())
        emit changed();
}

} // namespace lumio
