/*
 * Plays the web page around a course by running host scripts in one script engine. Calls from the
 * application pass through a page object to script functions found by dotted name; callbacks that
 * the application offers are kept by name for a test to invoke. The scripts are loaded first and
 * the attempt is started last, and the engine's state is shared by all pages made from one system.
 */
#include "tests/framework/harrowby/LearningSystem.h"

#include "tests/support/Paths.h"
#include "tests/support/Testing.h"

#include <QFile>

namespace support {

// Holds only a reference, so a page must not outlive the system that made it.
class LearningSystem::Page final : public device::HostPage {
public:
    explicit Page(LearningSystem& system) : m_system(system) {}

    QVariant call(const QString& function, const QVariantList& arguments) override
    {
        return m_system.call(function, arguments);
    }
    void addCallback(const QString& name, QObject* owner, Callback callback) override
    {
        // A second offer of the same name replaces the first, so a later run of the application
        // takes over from an earlier one.
        m_system.m_offers.insert(name, {owner, std::move(callback)});
    }

private:
    LearningSystem& m_system;
};

LearningSystem::LearningSystem(const QString& version, const QString& launchData, const QString& learnerName,
                               const QString& learnerID, Runtime runtime)
{
    QStringList scripts{"tests/framework/harrowby/host.js"};
    if (runtime == Runtime::Independent) {
        // The script engine remarks on how the runtime's build names its variables, which is not ours to
        // change.
        allowWarning("is used before its declaration");
        // The version is copied because remove changes a string in place: "1.2" becomes "12" and
        // the file scorm12.js. The runtime comes first, since the host script is laid over it.
        scripts = {"tests/lms-runtime/node_modules/scorm-again/dist/scorm" + QString(version).remove('.') +
                       ".js",
                   "tests/framework/harrowby/runtime-host.js"};
    }
    for (const QString& path : scripts) {
        QFile script(sourcePath(path));
        EXPECT_TRUE(script.open(QFile::ReadOnly))
            << qPrintable(path) << " is missing: scripts/test installs it";
        // For a tail call, which only strict code makes, this script engine copies between overlapping
        // memory, and the address sanitizer stops there. The runtime means nothing else by its directive.
        const QString text = QString::fromUtf8(script.readAll()).replace("'use strict';", "");
        const QJSValue outcome = m_engine.evaluate(text, script.fileName());
        EXPECT_FALSE(outcome.isError()) << qPrintable(outcome.toString());
    }
    call("startAttempt", {version, learnerName, learnerID, launchData});
}

std::unique_ptr<device::HostPage> LearningSystem::page()
{
    return std::make_unique<Page>(*this);
}

QVariant LearningSystem::call(const QString& name, const QVariantList& arguments)
{
    QJSValue holder;
    QJSValue target = m_engine.globalObject();
    // The holder trails one step behind the target. For "lms.peek" it ends as lms while the target
    // is peek, and the function is then called with lms as its "this".
    for (const QString& step : name.split('.'))
        holder = std::exchange(target, target.property(step));
    EXPECT_FALSE(target.isUndefined()) << "The page has no " << qPrintable(name);
    // A variable is read here and any arguments are ignored. An unknown name has failed the
    // expectation above but also leaves here, since undefined cannot be called.
    if (!target.isCallable())
        return target.toVariant();

    QJSValueList values;
    for (const QVariant& argument : arguments)
        values.append(m_engine.toScriptValue(argument));
    const QJSValue answer = target.callWithInstance(holder, values);
    EXPECT_FALSE(answer.isError()) << qPrintable(answer.toString());
    return answer.toVariant();
}

QVariant LearningSystem::askApplication(const QString& callback) const
{
    const Offer offer = m_offers.value(callback);
    // The owner is null both for an unknown name and after the owner was destroyed, so a callback
    // is not run on an object that is gone.
    return offer.owner ? offer.callback() : QVariant();
}

} // namespace support
