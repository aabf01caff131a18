/*
 * Forwards to the current facade, looked up afresh on each call and never cached, so every
 * function here throws base::Error while there is none.
 */
#include "platform/mvc/Notifier.h"

#include "platform/mvc/Facade.h"

namespace mvc {

Facade& Notifier::facade()
{
    return Facade::instance();
}

device::Device& Notifier::device()
{
    return facade().device();
}

void Notifier::sendNotification(const Notification& notification)
{
    facade().sendNotification(notification);
}

Proxy* Notifier::findProxy(const QString& name)
{
    return facade().findProxy(name);
}

base::SharedState& Notifier::sharedState()
{
    return facade().sharedState();
}

} // namespace mvc
