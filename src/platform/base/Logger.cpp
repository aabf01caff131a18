/*
 * Turns class names into log categories, fills the placeholders of messages and hands these to
 * Qt's handler if the filter rules let their category and level through.
 */
#include "platform/base/Logger.h"

#include <QLoggingCategory>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace base {

namespace {

/// One pass, so that a value that holds a placeholder stays as it is.
QString fill(const QString& text, const QStringList& values)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An index is a single digit, and one without a value stays in the text: with two values,
        // "{2}" is kept as written.
        const bool braces = i + 2 < text.size() && text[i] == '{' && text[i + 2] == '}';
        const int index = braces ? text[i + 1].digitValue() : -1;
        if (index >= 0 && index < values.size()) {
            result += values[index];
            i += 2;
        } else {
            result += text[i];
        }
    }
    return result;
}

QtMsgType messageType(LogLevel level)
{
    // In the order of `LogLevel`, whose value is the index; the values of `QtMsgType` do not
    // follow severity.
    constexpr QtMsgType types[] = {QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg};
    return types[static_cast<int>(level)];
}

} // namespace

QString dottedClassName(const std::type_info& type)
{
    // The demangler allocates with malloc, hence `std::free`; it gives null on failure, and then
    // the raw name serves.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return QString::fromUtf8(name ? name.get() : type.name()).replace("::", ".");
}

Logger Logger::of(const std::type_info& type)
{
    return Logger("com.quillonworks." + dottedClassName(type));
}

void Logger::write(LogLevel level, const QString& text, const QStringList& values) const
{
    const QtMsgType type = messageType(level);
    if (QLoggingCategory(m_category.constData()).isEnabled(type))
        qt_message_output(type, {nullptr, 0, nullptr, m_category.constData()}, fill(text, values));
}

void addConsoleLogTarget(const QStringList& filters)
{
    qSetMessagePattern("[%{if-debug}DEBUG%{endif}%{if-info}INFO%{endif}%{if-warning}WARN%{endif}"
                       "%{if-critical}ERROR%{endif}%{if-fatal}FATAL%{endif}] %{category} %{message}");
    // The last rule that matches wins, so the filters must come after these two.
    QString rules = "*.debug=false\n*.info=false\n";
    for (const QString& filter : filters)
        rules += filter + "=true\n";
    QLoggingCategory::setFilterRules(rules);
}

} // namespace base
