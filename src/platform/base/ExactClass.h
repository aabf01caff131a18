#pragma once

#include <QObject>

namespace base {

/// The most derived C++ class of `object`, looking past the subclasses that QML makes on the fly.
const QMetaObject* exactClass(const QObject& object);

/// The name of a class without its namespace.
QString shortClassName(const QMetaObject& type);

} // namespace base
