#pragma once

#include <QDir>
#include <QJsonObject>

namespace device {

/// Named objects of keys and values that outlive the application. Never for secrets.
class LocalStore {
public:
    virtual ~LocalStore() = default;

    /// Undefined when there is no such entry.
    virtual QJsonValue value(const QString& object, const QString& key) const = 0;
    /// Written to disk at once. An undefined value removes the entry.
    virtual void setValue(const QString& object, const QString& key, const QJsonValue& value) = 0;

    void remove(const QString& object, const QString& key) { setValue(object, key, QJsonValue::Undefined); }
};

/// One JSON file for each object, replaced atomically. A corrupt file reads as empty.
class FileLocalStore final : public LocalStore {
public:
    explicit FileLocalStore(const QString& folder) : m_folder(folder) {}

    QJsonValue value(const QString& object, const QString& key) const override;
    void setValue(const QString& object, const QString& key, const QJsonValue& value) override;

private:
    QString path(const QString& object) const;
    QJsonObject read(const QString& object) const;

    QDir m_folder;
};

} // namespace device
