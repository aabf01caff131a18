/*
 * Talks to a learning-management system by calling named functions of the host page's script and
 * reading their answers as text. `ask` makes each of these calls; `disconnect`, `set` and `save`
 * go through `attempt`, which also traces the error code and its explanation. `connect` has to
 * succeed first: until then `get`, `set` and `save` trace a refusal and return empty or false
 * without reaching the wrapper. The calls that take common names translate them through one table,
 * whose column depends on `version`.
 */
#include "framework/harrowby/SCORM.h"

#include "platform/base/Logger.h"
#include "platform/base/Numbers.h"

namespace harrowby {

namespace {

const auto logger = base::Logger::of<SCORM>();

constexpr char WRAPPER[] = "harrowby.SCORM.";

// One row of the table: the common name, then its data-model name in each of the two versions. A
// `#` marks where the index of an objective goes.
struct Element {
    const char* name;
    const char* in12;
    const char* in2004;
};

constexpr Element ELEMENTS[] = {
    {"studentName", "cmi.core.student_name", "cmi.learner_name"},
    {"studentID", "cmi.core.student_id", "cmi.learner_id"},
    {"interfaceLanguage", "cmi.student_preference.language", "cmi.learner_preference.language"},
    {"version", "cmi._version", "cmi._version"},
    {"suspendData", "cmi.suspend_data", "cmi.suspend_data"},
    {"launchData", "cmi.launch_data", "cmi.launch_data"},
    {"bookmark", "cmi.core.lesson_location", "cmi.location"},
    {"sessionTime", "cmi.core.session_time", "cmi.session_time"},
    {"lessonStatus", "cmi.core.lesson_status", "cmi.completion_status"},
    {"exit", "cmi.core.exit", "cmi.exit"},
    {"entry", "cmi.core.entry", "cmi.entry"},
    {"rawScore", "cmi.core.score.raw", "cmi.score.raw"},
    {"maxScore", "cmi.core.score.max", "cmi.score.max"},
    {"minScore", "cmi.core.score.min", "cmi.score.min"},
    {"objective.count", "cmi.objectives._count", "cmi.objectives._count"},
    {"objective.id", "cmi.objectives.#.id", "cmi.objectives.#.id"},
    {"objective.score", "cmi.objectives.#.score.raw", "cmi.objectives.#.score.raw"},
    {"objective.status", "cmi.objectives.#.status", "cmi.objectives.#.completion_status"},
};

// Searches the whole text, so "true", "True" and "1" all count. An empty answer, which is also
// what a missing host gives, is a failure.
bool isSuccess(const QString& answer)
{
    return answer.contains("true", Qt::CaseInsensitive) || answer.contains('1');
}

QString toText(bool flag)
{
    return flag ? "true" : "false";
}

} // namespace

// The answer to `isAvailable` only shapes the message. It is not kept, so construction goes
// through either way and `connect` finds out for itself.
SCORM::SCORM(device::HostPage* host) : m_host(host)
{
    QString message = "Initializing SCORM class. Checking dependencies: ";
    if (m_host) {
        const bool available = isSuccess(ask("isAvailable"));
        message += "The host page is available. SCORM.isAvailable() evaluates " + toText(available) + ". ";
        message += available ? "SCORM class file ready to go!  :) "
                             : "The wrapper script cannot be found in the page; the course cannot load.";
    } else {
        message += "The host page is not available; the course cannot load.";
    }
    trace(message);
}

// True only when this very call opened the connection. A second call while it is active returns
// false and leaves it open; `isConnected` tells the state.
bool SCORM::connect()
{
    trace("harrowby.SCORM.connect() called from class file");
    bool opened = false;
    if (m_connectionActive) {
        trace("harrowby.SCORM.init aborted: connection already active.");
    } else if (isSuccess(ask("init"))) {
        opened = m_connectionActive = true;
        // An empty answer leaves `version` as it was. Anything but exactly "2004" selects the
        // first column of names.
        if (const QString reported = ask("lmsVersion"); !reported.isEmpty())
            version = reported;
    } else if (const int code = errorCode()) {
        traceFailure("init()", code);
    } else {
        trace("harrowby.SCORM.init failed: no response from server.");
    }
    trace("__connectionActive: " + toText(m_connectionActive));
    return opened;
}

bool SCORM::disconnect()
{
    if (!m_connectionActive) {
        trace("harrowby.SCORM.quit aborted: connection already inactive.");
        return false;
    }
    // The flag falls only when the script confirms. After a refusal the connection stays active,
    // so `disconnect` can be tried again.
    m_connectionActive = !attempt("quit()", "quit");
    return !m_connectionActive;
}

QString SCORM::get(const QString& element)
{
    QString value;
    if (m_connectionActive) {
        value = ask("get", {element});
        // A value that arrived outweighs an error code, and an empty value with code 0 is a valid
        // answer.
        if (const int code = errorCode(); code != 0 && value.isEmpty())
            traceFailure("get(" + element + ')', code);
    } else {
        trace("harrowby.SCORM.get(" + element + ") failed: connection is inactive.");
    }
    trace("public function get returned: " + value);
    return value;
}

bool SCORM::set(const QString& element, const QString& value)
{
    if (m_connectionActive)
        return attempt("set(" + element + ')', "set", {element, value});
    trace("harrowby.SCORM.set(" + element + ") failed: connection is inactive.");
    return false;
}

bool SCORM::save()
{
    if (m_connectionActive)
        return attempt("save()", "save");
    trace("harrowby.SCORM.save() failed: API connection is inactive.");
    return false;
}

bool SCORM::setParameter(const QString& name, const QString& value, unsigned index)
{
    return set(getCMIName(name, index), value);
}

// For "objective.score" and index 2 the result is "cmi.objectives.2.score.raw". The index has no
// effect on names without `#`, and an unknown name is returned unchanged.
QString SCORM::getCMIName(const QString& name, unsigned index) const
{
    if (name == u"studentName")
        logger.debug("CMI names from version {0}", version);
    for (const Element& element : ELEMENTS) {
        if (name == QLatin1String(element.name))
            return QString(isVersion2004() ? element.in2004 : element.in12)
                .replace('#', QString::number(index));
    }
    logger.debug("badly called getCMIName with {0}", name);
    return name;
}

QString SCORM::ask(const QString& function, const QVariantList& arguments)
{
    return m_host ? m_host->call(WRAPPER + function, arguments).toString() : QString();
}

bool SCORM::attempt(const QString& description, const QString& function, const QVariantList& arguments)
{
    const bool succeeded = isSuccess(ask(function, arguments));
    if (!succeeded)
        traceFailure(description, errorCode());
    return succeeded;
}

int SCORM::errorCode()
{
    return base::toInt(ask("debug.getCode"));
}

// The explanation is fetched while the message is being built, so the page is asked for it even
// when `debugMode` is off.
void SCORM::traceFailure(const QString& description, int code)
{
    trace(WRAPPER + description + " failed. \nError code: " + QString::number(code) +
          "\nError info: " + ask("debug.getInfo", {code}));
}

void SCORM::trace(const QString& message)
{
    if (!debugMode)
        return;
    logger.debug("{0}", message);
    // Calls the host directly, since `ask` would put the SCORM prefix before the name.
    if (m_host)
        m_host->call("harrowby.UTILS.trace", {message});
}

} // namespace harrowby
