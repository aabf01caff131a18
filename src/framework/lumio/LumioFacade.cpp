/*
 * Keeps one mediator for each mapped view on the stage, and passes notifications on to the state
 * machine and to their receivers. `m_mediatorNameByView` links the two signals: adding a view
 * records a name, and removal or destruction takes it out again.
 */
#include "framework/lumio/LumioFacade.h"

#include "platform/base/ExactClass.h"
#include "platform/base/Logger.h"
#include "platform/mvc/StateMachine.h"
#include "platform/ui/SkinnableComponent.h"
#include "platform/ui/Stage.h"

namespace lumio {

LumioFacade::LumioFacade(ui::Stage& stage) : Facade(stage.device()), m_stage(stage)
{
    setParent(&stage);
    mapViews();
    mapCommands();
}

// "lx/session_start" goes out first as the body of an ACTION, then as itself. The state machine's
// own names skip the first step.
void LumioFacade::sendNotification(const mvc::Notification& note)
{
    if (!note.name().startsWith(mvc::StateMachine::PREFIX))
        Facade::sendNotification({mvc::StateMachine::ACTION, note.name()});
    Facade::sendNotification(note);
}

void LumioFacade::onViewAdded(ui::SkinnableComponent* view)
{
    const auto mapping = m_mediatorClassByViewClass.constFind(base::exactClass(*view));
    if (mapping == m_mediatorClassByViewClass.cend() || m_mediatorNameByView.contains(view))
        return;

    const QString className = base::dottedClassName(*mapping->type).section('.', -1);
    const QString name = uniqueMediatorName(className);
    base::Logger::of(typeid(*this))
        .info("Auto-mediating with mediator {0} (unique mediator name={1})", className, name);

    auto mediator = mapping->create(name, *view);
    connect(view, &QObject::destroyed, mediator.get(), [this, view, name] {
        // A view that was removed and added again has a newer name, which this handler must leave
        // alone.
        if (m_mediatorNameByView.value(view) == name)
            discardMediator(m_mediatorNameByView.take(view));
    });
    // Recorded first, since registering may already take the view off the stage again.
    m_mediatorNameByView.insert(view, name);
    registerMediator(std::move(mediator));
}

void LumioFacade::onViewRemoved(ui::SkinnableComponent* view)
{
    const QString name = m_mediatorNameByView.take(view);
    if (name.isEmpty())
        return;
    base::Logger::of(typeid(*this)).info("Removing mediator {0}", name);
    removeMediator(name);
}

// Strictly rising: if the last stamp was 1000 and the clock still shows 1000, the next is 1001.
QString LumioFacade::uniqueMediatorName(const QString& className)
{
    m_lastNameStamp = std::max(m_lastNameStamp + 1, device().scheduler->now().toMSecsSinceEpoch());
    return className + QString::number(m_lastNameStamp);
}

} // namespace lumio
