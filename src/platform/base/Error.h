#pragma once

#include <QString>

#include <stdexcept>
#include <utility>

namespace base {

/// An error of programming or of content. Failures that a learner should see are not exceptions.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromUtf8(what()); }
};

inline constexpr char UNCAUGHT_CATEGORY[] = "com.quillonworks.uncaught";

/// Logs the exception that is being handled; call it only inside a `catch`.
void logUncaughtError();

/// Runs `action` and logs whatever it throws. Exceptions must not cross Qt, so this belongs at every place
/// where Qt calls code that can throw. The scheduler, HTTP, property passes and `base::on` already do it.
template <class Action>
void guarded(Action&& action) noexcept
{
    try {
        std::forward<Action>(action)();
    } catch (...) {
        logUncaughtError();
    }
}

} // namespace base
