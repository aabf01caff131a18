/*
 * Rethrows the exception in flight inside its own `try`, so that any `catch (...)` can have it
 * named and logged.
 */
#include "platform/base/Error.h"

#include "platform/base/Logger.h"

namespace base {

void logUncaughtError()
{
    const Logger logger(UNCAUGHT_CATEGORY);
    try {
        throw;
    } catch (const std::exception& error) {
        logger.error("{0} - {1}", error.what(), dottedClassName(typeid(error)));
    } catch (...) {
        logger.error("Unknown: an exception that is not a std::exception");
    }
}

} // namespace base
