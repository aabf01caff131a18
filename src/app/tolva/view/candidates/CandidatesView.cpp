/*
 * Feeds the candidate videos to whichever video selector the skin holds. At registration the
 * mediator gives the view its content address, the channels and the platform flag. When the XHTML
 * arrives, the view passes the selector that address, the channels and the `link` elements.
 */
#include "app/tolva/view/candidates/CandidatesView.h"

#include "framework/common/model/ConfigProxy.h"
#include "framework/controls/video/VideoSelector.h"
#include "framework/lumio/vo/Href.h"
#include "framework/textLayout/vo/XHTML.h"

namespace tolva {

void CandidatesView::updateViewFromXHTML(const std::shared_ptr<textLayout::XHTML>& xhtml)
{
    auto* selector =
        part<controls::VideoSelector>(isPlatformTablet ? "tabletVideoSelector" : "videoSelector");
    // Without a document or a selector part there is nothing to fill.
    if (!xhtml || !selector)
        return;
    selector->href = href();
    selector->setChannelCollection(channelCollection);
    selector->setVideoCollection(xhtml->xml().elements("link"));
}

void CandidatesMediator::onRegister()
{
    ViewMediator::onRegister();
    const auto& configProxy = proxy<common::ConfigProxy>();
    view().setHref(
        std::make_shared<lumio::Href>(lumio::Href::XHTML, "links.xml", configProxy.getContentPath(), true));
    view().channelCollection = configProxy.getConfig().channels;
    view().isPlatformTablet = configProxy.isPlatformTablet();
}

} // namespace tolva
