#pragma once

#include <QString>

namespace lumio {

/// A learner's changes to their own record; empty ones change nothing.
struct UserUpdate {
    /// A date in the server's form.
    QString examDate;
    QString email;
    QString password;
};

} // namespace lumio
