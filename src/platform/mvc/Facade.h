#pragma once

#include "platform/mvc/Mediator.h"
#include "platform/mvc/Proxy.h"

#include <QHash>
#include <QPointer>

#include <functional>

namespace mvc {

/// Where proxies, mediators and commands meet. There is one at a time, and it is the only global.
///
/// Delivery is synchronous and nests: first the command, then the mediators in order of registration,
/// skipping any that were removed meanwhile. Removed proxies and mediators are deleted later, so a handler
/// may remove the object that is calling it.
class Facade : public QObject {
    Q_OBJECT

public:
    explicit Facade(device::Device& device);
    /// Drops everything without running the removal hooks: nobody is left to hear them.
    ~Facade() override;

    /// Throws when there is none.
    static Facade& instance();

    device::Device& device() const { return m_device; }
    base::SharedState& sharedState() { return m_sharedState; }

    /// Constructs a proxy from `arguments` and registers it, in place of any other of its name.
    template <class ProxyClass, class... Arguments>
    ProxyClass& registerProxy(Arguments&&... arguments)
    {
        auto* proxy = new ProxyClass(std::forward<Arguments>(arguments)...);
        adoptProxy(proxy);
        return *proxy;
    }
    template <class ProxyClass>
    ProxyClass* retrieveProxy(const QString& name = ProxyClass::NAME) const
    {
        return dynamic_cast<ProxyClass*>(findProxy(name));
    }
    Proxy* findProxy(const QString& name) const { return m_proxies.value(name); }
    void removeProxy(const QString& name);

    void registerMediator(std::unique_ptr<Mediator> mediator);
    Mediator* retrieveMediator(const QString& name) const { return m_mediators.value(name); }
    void removeMediator(const QString& name);

    /// Replaces any command that `name` had.
    template <class CommandClass>
    void registerCommand(const QString& name)
    {
        m_commands.insert(name, [](const Notification& note) {
            CommandClass command;
            static_cast<Command&>(command).execute(note);
        });
    }
    void removeCommand(const QString& name) { m_commands.remove(name); }

    virtual void sendNotification(const Notification& note);

signals:
    /// Just before `note` reaches its handlers; for tracing.
    void delivering(const mvc::Notification& note);

protected:
    /// Removes a mediator without its removal hook, for one whose view is already gone.
    void discardMediator(const QString& name);

private:
    void adoptProxy(Proxy* proxy);
    Mediator* unregisterMediator(const QString& name);
    void dispose(Mediator* mediator);

    device::Device& m_device;
    base::SharedState m_sharedState;
    QHash<QString, Proxy*> m_proxies;
    QHash<QString, Mediator*> m_mediators;
    QHash<QString, QList<QPointer<Mediator>>> m_observers;
    QHash<QString, std::function<void(const Notification&)>> m_commands;
};

} // namespace mvc
