#include "app/tolva/view/ScreenMediation.h"

#include "app/tolva/view/ScreenView.h"
#include "framework/common/model/ConfigProxy.h"
#include "framework/common/model/LoginProxy.h"
#include "framework/lumio/LumioFacade.h"

namespace tolva {

void handScreenMembers(ScreenView& view)
{
    const lumio::LumioFacade& facade = lumio::LumioFacade::getInstance();
    if (const auto user = facade.retrieveProxy<common::LoginProxy>()->user())
        view.setUser(*user);
    view.setDateFormatter(common::ConfigProxy::getDateFormatter());

    // An iPad is not also an Android tablet, and neither counts off a tablet.
    const auto& config = *facade.retrieveProxy<common::ConfigProxy>();
    const bool tablet = config.isPlatformTablet();
    const bool ipad = tablet && config.isPlatformiPad();
    view.setPlatform(tablet, ipad, tablet && !ipad && config.isPlatformAndroid());
}

} // namespace tolva
