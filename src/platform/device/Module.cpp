#include "platform/device/Module.h"

#include "platform/base/Logger.h"

#include <QCoreApplication>
#include <QLibrary>

namespace device {

QFunctionPointer moduleEntry(const QString& module, const char* entry)
{
    // A module is never unloaded: what it made may live as long as the application.
    QLibrary library(QCoreApplication::applicationDirPath() + '/' + module);
    if (const QFunctionPointer found = library.resolve(entry))
        return found;
    base::Logger("com.quillonworks.device.Module")
        .error("The module {0} is missing: {1}", module, library.errorString());
    return nullptr;
}

} // namespace device
