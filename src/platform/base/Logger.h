#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <type_traits>
#include <typeinfo>

namespace base {

enum class LogLevel { Debug, Info, Warn, Error };

/// The name of a C++ class with "." between its segments: "lumio.LumioProxy".
QString dottedClassName(const std::type_info& type);

/// Writes to Qt's message handler under one category. Messages take "{0}", "{1}" placeholders.
///
///     const auto logger = base::Logger::of<LumioProxy>();
///     logger.info("Set {0}={1}", key, value);
class Logger {
public:
    explicit Logger(const QString& category) : m_category(category.toUtf8()) {}

    static Logger of(const std::type_info& type);
    template <class Class>
    static Logger of()
    {
        return of(typeid(Class));
    }

    // clang-format off
    void debug(const QString& text, const auto&... values) const { write(LogLevel::Debug, text, {str(values)...}); }
    void info(const QString& text, const auto&... values) const { write(LogLevel::Info, text, {str(values)...}); }
    void warn(const QString& text, const auto&... values) const { write(LogLevel::Warn, text, {str(values)...}); }
    void error(const QString& text, const auto&... values) const { write(LogLevel::Error, text, {str(values)...}); }
    // clang-format on

private:
    template <class Value>
    static QString str(const Value& value)
    {
        if constexpr (std::is_arithmetic_v<Value>)
            return QString::number(static_cast<double>(value), 'g', 15);
        else
            return QString(value);
    }

    void write(LogLevel level, const QString& text, const QStringList& values) const;

    QByteArray m_category;
};

/// Shows every level, with level and category but no time, for the categories that match one of the
/// `filters` ("com.*"). Qt's own warnings stay on.
void addConsoleLogTarget(const QStringList& filters);

} // namespace base
