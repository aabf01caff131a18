#pragma once

#include "platform/mvc/Notifier.h"

#include <QObject>

namespace mvc {

/// A piece of the model, owned by the facade and found by its name. Subclasses declare
/// `static constexpr char NAME[]`.
class Proxy : public QObject, protected Notifier {
    Q_OBJECT

public:
    explicit Proxy(QString name) : m_name(std::move(name)) {}

    const QString& proxyName() const { return m_name; }

    virtual void onRegister() {}
    virtual void onRemove() {}

private:
    QString m_name;
};

} // namespace mvc
