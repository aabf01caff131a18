#pragma once

#include <QObject>

#include <functional>
#include <optional>

namespace device {

/// The platform's secure store. Requests are carried out in the order in which they are made.
class CredentialStore {
public:
    using Answer = std::function<void(const std::optional<QString>& secret)>;

    virtual ~CredentialStore() = default;

    /// Answers later, unless `owner` is destroyed first; with nothing when there is no secret or no keyring.
    virtual void read(const QString& key, QObject* owner, Answer answer) = 0;
    virtual void write(const QString& key, const QString& secret) = 0;
    virtual void remove(const QString& key) = 0;
};

/// Without a keyring nothing is remembered: there is no fall-back to a file.
class KeychainCredentialStore final : public CredentialStore {
public:
    explicit KeychainCredentialStore(QString service) : m_service(std::move(service)) {}

    void read(const QString& key, QObject* owner, Answer answer) override;
    void write(const QString& key, const QString& secret) override;
    void remove(const QString& key) override;

private:
    QString m_service;
};

} // namespace device
