/*
 * Prefixes relative paths with folders that are fixed at compile time.
 */
#include "tests/support/Paths.h"

namespace support {

QString sourcePath(const QString& relative)
{
    return SOURCE_DIR "/" + relative;
}

QString buildPath(const QString& relative)
{
    return BUILD_DIR "/" + relative;
}

} // namespace support
