#pragma once

#include "platform/base/Connect.h"
#include "platform/mvc/Notifier.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace mvc {

/// Stands between one view and the facade, which owns it.
class Mediator : public QObject, protected Notifier {
    Q_OBJECT

public:
    explicit Mediator(QString name) : m_name(std::move(name)) {}

    const QString& mediatorName() const { return m_name; }

    /// Asked once, at registration.
    virtual QStringList listNotificationInterests() const { return {}; }
    virtual void handleNotification(const Notification& /*note*/) {}
    virtual void onRegister() {}
    virtual void onRemove() {}

protected:
    /// Destroyed as soon as `onRemove` has run: the owner for this mediator's timers, requests and listeners.
    /// Null from then on.
    QObject* registration() const { return m_registration.get(); }

    /// Connects a signal until this mediator is removed; see `base::on`.
    template <class Sender, class Signal, class Handler>
    void on(const Sender* sender, Signal signal, Handler handler)
    {
        if (m_registration)
            base::on(sender, signal, registration(), std::move(handler));
    }

private:
    friend class Facade;

    QString m_name;
    std::unique_ptr<QObject> m_registration = std::make_unique<QObject>();
};

} // namespace mvc
