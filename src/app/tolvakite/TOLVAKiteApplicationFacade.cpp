#include "app/tolvakite/TOLVAKiteApplicationFacade.h"

#include "framework/common/CommonNotifications.h"

namespace tolvakite {

TOLVAKiteApplicationFacade::TOLVAKiteApplicationFacade(ui::Stage& stage) : TOLVAApplicationFacade(stage)
{
    registerCommand<NativeExitCommand>(common::CommonNotifications::EXIT);
}

} // namespace tolvakite
