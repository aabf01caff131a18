#pragma once

#include "platform/base/SharedState.h"
#include "platform/device/Device.h"
#include "platform/mvc/Notification.h"

namespace mvc {

class Facade;
class Proxy;

/// What proxies, mediators and commands have in common: they reach the rest through the facade.
class Notifier {
protected:
    ~Notifier() = default;

    static Facade& facade();
    static device::Device& device();

    static void sendNotification(const Notification& notification);
    template <class Body>
    static void sendNotification(Name<Body> name, std::type_identity_t<Body> body, QString type = {})
    {
        sendNotification(Notification(name, std::move(body), std::move(type)));
    }

    /// Null when no proxy of that class is registered under `name`.
    template <class ProxyClass>
    static ProxyClass* retrieveProxy(const QString& name = ProxyClass::NAME)
    {
        return dynamic_cast<ProxyClass*>(findProxy(name));
    }

    /// For a proxy that must exist; throws when it does not.
    template <class ProxyClass>
    static ProxyClass& proxy(const QString& name = ProxyClass::NAME)
    {
        if (auto* found = retrieveProxy<ProxyClass>(name))
            return *found;
        throw base::Error("No proxy is registered as " + name);
    }

    /// State that outlives one command but not the application.
    template <class State>
    static State& shared()
    {
        return sharedState().get<State>();
    }

private:
    static Proxy* findProxy(const QString& name);
    static base::SharedState& sharedState();
};

/// Made anew for each notification of the name that it is mapped to, and dropped when `execute` returns.
/// Work that goes on afterwards needs another owner: a window, a proxy or the facade.
class Command : protected Notifier {
public:
    virtual ~Command() = default;

    virtual void execute(const Notification& note) = 0;
};

} // namespace mvc
