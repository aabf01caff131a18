/*
 * Keeps proxies, mediators and commands by name and delivers notifications to them. Registering a
 * mediator enters it in its own table and in an observer list for each name it asks for, which
 * sendNotification() reads. Removal takes it out of both before its hook runs, and leaves the
 * deletion to the event loop.
 */
#include "platform/mvc/Facade.h"

#include <QScopeGuard>

namespace mvc {

namespace {

Facade* theFacade = nullptr;

} // namespace

Facade::Facade(device::Device& device) : m_device(device)
{
    if (theFacade)
        throw base::Error("There can be only one facade");
    theFacade = this;
}

Facade::~Facade()
{
    // The tables go first, so a child that calls back while dying finds nobody registered.
    // `theFacade` is cleared last, because those destructors may still call instance().
    m_commands.clear();
    m_observers.clear();
    m_mediators.clear();
    m_proxies.clear();
    m_sharedState.clear();
    while (!children().isEmpty())
        delete children().last();
    theFacade = nullptr;
}

Facade& Facade::instance()
{
    if (!theFacade)
        throw base::Error("facade is not defined");
    return *theFacade;
}

void Facade::adoptProxy(Proxy* proxy)
{
    proxy->setParent(this);
    // The previous holder of the name hears onRemove() before the new proxy is entered and hears
    // onRegister().
    removeProxy(proxy->proxyName());
    m_proxies.insert(proxy->proxyName(), proxy);
    proxy->onRegister();
}

void Facade::removeProxy(const QString& name)
{
    if (Proxy* proxy = m_proxies.take(name)) {
        // Scheduled before the hook, so the proxy is deleted even if onRemove() throws.
        proxy->deleteLater();
        proxy->onRemove();
    }
}

void Facade::registerMediator(std::unique_ptr<Mediator> mediator)
{
    // Checked before release(), so a refused mediator is still destroyed by its unique_ptr.
    if (m_mediators.contains(mediator->mediatorName()))
        throw base::Error("A mediator is already registered as " + mediator->mediatorName());

    Mediator* registered = mediator.release();
    registered->setParent(this);
    m_mediators.insert(registered->mediatorName(), registered);

    QStringList interests = registered->listNotificationInterests();
    // A name listed twice would deliver each of its notifications twice.
    interests.removeDuplicates();
    for (const QString& name : interests)
        m_observers[name].append(registered);
    registered->onRegister();
}

void Facade::removeMediator(const QString& name)
{
    if (Mediator* mediator = unregisterMediator(name)) {
        // Runs after onRemove(), even when that throws, so the hook can still use registration().
        const auto disposal = qScopeGuard([&] { dispose(mediator); });
        mediator->onRemove();
    }
}

void Facade::discardMediator(const QString& name)
{
    if (Mediator* mediator = unregisterMediator(name))
        dispose(mediator);
}

Mediator* Facade::unregisterMediator(const QString& name)
{
    Mediator* mediator = m_mediators.take(name);
    for (auto& observers : m_observers)
        observers.removeOne(mediator);
    return mediator;
}

void Facade::dispose(Mediator* mediator)
{
    mediator->m_registration.reset();
    mediator->deleteLater();
}

void Facade::sendNotification(const Notification& note)
{
    emit delivering(note);

    // Copied before the command runs: handlers may change the lists, and a mediator registered
    // during delivery does not get this note.
    const auto observers = m_observers.value(note.name());
    if (const auto command = m_commands.value(note.name()))
        command(note);
    for (const auto& mediator : observers) {
        // The null check catches a deleted mediator, the lookup one that is removed but still
        // awaiting deletion.
        if (mediator && retrieveMediator(mediator->mediatorName()) == mediator)
            mediator->handleNotification(note);
    }
}

} // namespace mvc
