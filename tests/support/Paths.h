#pragma once

#include <QString>

namespace support {

/// The absolute path of a file of the project, such as "sample/content".
QString sourcePath(const QString& relative);
/// Likewise below build/<preset>.
QString buildPath(const QString& relative);

} // namespace support
