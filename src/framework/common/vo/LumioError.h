#pragma once

#include "platform/base/Numbers.h"

#include <QString>

#include <memory>

namespace common {

/// What the error notifications carry and the error dialog shows.
struct LumioError {
    /// The numbers that the client and the server share.
    enum Number : quint32 {
        ERROR_UNKNOWN = 1,
        ERROR_DATABASE_READING = 100,
        ERROR_DATABASE_WRITING = 101,
        ERROR_LOGIN_WRONG_DETAILS = 102,
        ERROR_NO_SUCH_ACCOUNT = 200,
        ERROR_ACCOUNT_SUSPENDED = 201,
        ERROR_TERMS_NOT_ACCEPTED = 205,
        ERROR_CONTENT_MENU = 301,
        ERROR_CONTENT_EXERCISE = 302,
    };
    static constexpr char NO_SUCH_USER[] = "no_such_user";

    /// From a remote fault; a code that is no number gives 0.
    static std::shared_ptr<LumioError> create(const QString& faultCode, const QString& faultText,
                                              bool isFatal = true)
    {
        const auto number = static_cast<quint32>(base::toInt(faultCode));
        return std::make_shared<LumioError>(LumioError{number, faultText, isFatal});
    }

    quint32 errorNumber = 0;
    /// The text that the learner sees.
    QString errorContext;
    /// Closing the dialog of a fatal error ends the application.
    bool isFatal = true;
};

} // namespace common
