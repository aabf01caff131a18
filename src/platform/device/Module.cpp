#include "platform/device/Module.h"

#include "platform/base/Logger.h"

#include <QCoreApplication>
#include <QLibrary>

namespace device {

QFunctionPointer moduleEntry(const QString& module, const char* entry)
{
    // A module is never unloaded: what it made may live as long as the application.
    QLibrary library(QCoreApplication::applicationDirPath() + '/' + module);
    const base::Logger logger("com.quillonworks.device.Module");
    if (const QFunctionPointer found = library.resolve(entry)) {
        logger.debug("Loaded the module {0}", module);
        return found;
    }
    logger.error("The module {0} is missing: {1}", module, library.errorString());
    return nullptr;
}

} // namespace device
