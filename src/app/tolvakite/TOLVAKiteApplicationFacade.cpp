/*
 * Registers the tablet's own pairs of view and mediator and its exit command, after the base
 * facade's constructor has done its part.
 */
#include "app/tolvakite/TOLVAKiteApplicationFacade.h"

#include "app/tolvakite/view/more/TabletTitleMediator.h"
#include "framework/common/CommonNotifications.h"

namespace tolvakite {

TOLVAKiteApplicationFacade::TOLVAKiteApplicationFacade(ui::Stage& stage) : TOLVAApplicationFacade(stage)
{
    // The more page
    mapView<tolva::TitleView, TabletTitleMediator>();
    mapView<MoreView, lumio::LumioMediator>();

    registerCommand<NativeExitCommand>(common::CommonNotifications::EXIT);
}

} // namespace tolvakite
