/*
 * Hands the start-up's three loading requests to the configuration and copy proxies.
 */
#include "framework/common/controller/ConfigCommands.h"

#include "framework/common/model/ConfigProxy.h"
#include "framework/common/model/CopyProxy.h"

namespace common {

void ConfigLoadCommand::execute(const mvc::Notification&)
{
    proxy<ConfigProxy>().loadConfig(device().runtime.parameters.value("configFile", "config.xml"));
}

void CopyLoadCommand::execute(const mvc::Notification&)
{
    auto& copy = proxy<CopyProxy>();
    // The stored language must be set before the texts are requested; without one the proxy keeps
    // the language it has.
    if (const QString code = device().localStore->value("settings", "languageCode").toString();
        !code.isEmpty())
        copy.setLanguageCode(code);
    copy.getCopy();
}

void AccountLoadCommand::execute(const mvc::Notification&)
{
    proxy<ConfigProxy>().getApplicationParameters();
}

} // namespace common
