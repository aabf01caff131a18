#pragma once

#include "platform/base/Error.h"
#include "platform/base/ExactClass.h"

#include <algorithm>

namespace util::ClassUtil {

/// The exact class; null for no object.
inline const QMetaObject* getClass(const QObject* object)
{
    return object ? base::exactClass(*object) : nullptr;
}

inline QString formatClassAsString(const QMetaObject* type)
{
    if (!type)
        throw base::Error("This method must take a Class as an argument");
    return base::shortClassName(*type);
}

inline QString getClassAsString(const QObject* object)
{
    return formatClassAsString(getClass(object));
}

inline QString getQualifiedClassNameAsString(const QObject& object)
{
    return QString::fromLatin1(getClass(&object)->className()).replace("::", ".");
}

/// The class of the first object when all are instances of it; otherwise null.
inline const QMetaObject* checkObjectClasses(const QObjectList& objects)
{
    const QMetaObject* type = getClass(objects.value(0));
    const auto isInstance = [type](const QObject* object) { return type->cast(object) != nullptr; };
    return type && std::all_of(objects.begin(), objects.end(), isInstance) ? type : nullptr;
}

} // namespace util::ClassUtil
