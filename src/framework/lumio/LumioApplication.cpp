/*
 * Joins the stage to the facade: the subclass creates the facade, the stage's signals are
 * connected to it, and only then does the application become the content. Each activation of the
 * process also requests a network check.
 */
#include "framework/lumio/LumioApplication.h"

#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/LumioFacade.h"
#include "platform/base/Logger.h"
#include "platform/ui/Stage.h"

namespace lumio {

LumioApplication::LumioApplication()
{
    base::addConsoleLogTarget({"com.*", "org.*", "AnswerableBehaviour.*"});
}

void LumioApplication::launch(ui::Stage& stage)
{
    setParent(&stage);
    // Must precede the connections, whose handlers dereference `m_facade`.
    m_facade = &onInitialize(stage);

    // Listening comes first, so that the facade sees every screen from the moment it is made.
    base::on(&stage, &ui::Stage::viewAdded, this, [this](auto* view) { m_facade->onViewAdded(view); });
    base::on(&stage, &ui::Stage::viewRemoved, this, [this](auto* view) { m_facade->onViewRemoved(view); });
    base::on(stage.device().process.get(), &device::Process::activated, this,
             [this] { m_facade->sendNotification(LXNotifications::NETWORK_CHECK_AVAILABILITY); });

    base::Logger::of(typeid(*this)).info("Added to stage");
    stage.setContent(this);
}

} // namespace lumio
