#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

/// The keychain library talks to the system's keyring, which the start does not need, so it lives in a module
/// of its own that is loaded with the first secret that is read, written or removed. Everything here is
/// abstract: the module and the application share only Qt.
namespace device {

class Keychain {
public:
    enum class Operation { Read, Write, Remove };
    struct Answers {
        /// Whatever came of it, unless `owner` is gone by then: the secret read, or nothing.
        std::function<void(const std::optional<QString>& secret)> done;
        /// The keyring failed, whoever asked; an entry that is not there is no failure.
        std::function<void(const QString& reason)> failed;
    };

    virtual ~Keychain() = default;

    /// Answers through the event loop. `secret` is only for writing.
    virtual void run(Operation operation, const QString& service, const QString& key, const QString& secret,
                     const QObject* owner, Answers answers) = 0;
};

/// Loads the module at the first call. Null, and logged, when it is missing.
Keychain* keychain();

} // namespace device

/// The module's entry point.
extern "C" device::Keychain* bandwiseKeychain();
