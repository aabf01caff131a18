/*
 * Registers the application's proxies, then asks for the configuration and tells the document
 * proxy which transforms belong to which kind of document. The proxies come first because the
 * later steps rely on them: the references kept from two of the registrations serve the transform
 * set-up at the end. AudioProxy is registered twice under different names, and the recorder
 * commands pick an instance by that name.
 */
#include "framework/lumio/controller/LumioStartupCommand.h"

#include "framework/common/CommonNotifications.h"
#include "framework/common/model/ConfigProxy.h"
#include "framework/common/model/CopyProxy.h"
#include "framework/common/model/LoginProxy.h"
#include "framework/common/model/MemoryProxy.h"
#include "framework/common/model/ProgressProxy.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/AudioProxy.h"
#include "framework/lumio/model/DataProxy.h"
#include "framework/lumio/model/ExternalInterfaceProxy.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/model/SCORMProxy.h"
#include "framework/lumio/model/XHTMLProxy.h"
#include "framework/lumio/vo/Href.h"
#include "framework/lumio/vo/transforms/ProgressSummaryTransform.h"
#include "platform/mvc/Facade.h"

namespace lumio {

void LumioStartupCommand::execute(const mvc::Notification&)
{
    sendNotification(LXNotifications::ACTIVITY_TIMER_RESET);

    facade().registerProxy<LumioProxy>();
    const auto& config = facade().registerProxy<common::ConfigProxy>();
    auto& documents = facade().registerProxy<XHTMLProxy>();
    facade().registerProxy<common::LoginProxy>();
    facade().registerProxy<common::ProgressProxy>();
    facade().registerProxy<common::CopyProxy>();
    facade().registerProxy<ExternalInterfaceProxy>();
    facade().registerProxy<DataProxy>();
    facade().registerProxy<common::MemoryProxy>();
    facade().registerProxy<SCORMProxy>();
    // The `true` lets this instance use the microphone, and the adaptor is moved into it, so the
    // proxy owns it. The instance registered next takes the defaults, which are no recording and
    // no adaptor.
    facade().registerProxy<AudioProxy>(RecorderNotifications::RECORD_PROXY_NAME, true,
                                       std::make_unique<RecorderAdaptor>(device()));
    facade().registerProxy<AudioProxy>(RecorderNotifications::MODEL_PROXY_NAME);

    // Sent after the registrations, so that whatever answers the request finds the proxies in
    // place.
    sendNotification(common::CommonNotifications::CONFIG_LOAD);

    documents.registerTransforms({std::make_shared<ProgressExerciseScoresTransform>(),
                                  std::make_shared<ProgressSummaryTransform>(),
                                  std::make_shared<HiddenContentTransform>()},
                                 {Href::MENU_XHTML});
    documents.registerTransforms({std::make_shared<ExercisePathsTransform>(config.getConfig().paths)},
                                 {Href::EXERCISE});
}

} // namespace lumio
