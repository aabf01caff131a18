#pragma once

#include <QFunctionPointer>
#include <QString>

namespace device {

/// Finds `entry` in one of the application's own modules, which lie beside the program and are loaded the
/// first time that they are asked for. Null when the module or its entry is missing, which is logged: the
/// installation is broken.
QFunctionPointer moduleEntry(const QString& module, const char* entry);

} // namespace device
