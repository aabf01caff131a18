/*
 * Climbs the superclass chain while the class name contains "_QML", and shortens names to what
 * follows the last "::".
 */
#include "platform/base/ExactClass.h"

namespace base {

const QMetaObject* exactClass(const QObject& object)
{
    const QMetaObject* type = object.metaObject();
    while (QLatin1String(type->className()).contains(QLatin1String("_QML")))
        type = type->superClass();
    return type;
}

QString shortClassName(const QMetaObject& type)
{
    return QString::fromLatin1(type.className()).section("::", -1);
}

} // namespace base
