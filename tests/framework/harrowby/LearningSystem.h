#pragma once

#include "platform/device/HostPage.h"

#include <QJSEngine>
#include <QPointer>

namespace support {

/// The page of a learning-management system in a script engine. It may serve several runs.
class LearningSystem {
public:
    enum class Runtime {
        /// host.js: our own, as strict as the standards are, and able to misbehave on request.
        Strict,
        /// runtime-host.js over an independent runtime that the test scripts install.
        Independent,
    };

    /// `version` is "1.2" or "2004".
    LearningSystem(const QString& version, const QString& launchData,
                   const QString& learnerName = "Zoë O'Neil-Day", const QString& learnerID = "s-77",
                   Runtime runtime = Runtime::Strict);

    /// The seam through which one run of the application sees this page.
    std::unique_ptr<device::HostPage> page();

    /// Calls a script function by its dotted name, or reads a variable.
    QVariant call(const QString& name, const QVariantList& arguments = {});
    /// Calls what the application offers; invalid when it offers nothing of that name.
    QVariant askApplication(const QString& callback) const;

    /// `name` is "location", "status", "score", "time", "exit" or "suspendData".
    QString value(const QString& name) { return call("lms.peek", {name}).toString(); }
    /// "id status score" for each.
    QStringList objectives() { return call("lms.objectives").toStringList(); }
    /// "code element" for each refusal so far; "code function element" on the independent runtime.
    QStringList errors() { return call("lms.errors").toStringList(); }
    void refuse(const QString& what) { call("lms.refused.push", {what}); }

private:
    class Page;
    struct Offer {
        QPointer<QObject> owner;
        device::HostPage::Callback callback;
    };

    QJSEngine m_engine;
    QHash<QString, Offer> m_offers;
};

} // namespace support
