/*
 * Keeps each object as one JSON file and goes to the disk for each call, with no copy in memory. A
 * change reads the whole object, alters one entry and writes the whole object back.
 */
#include "platform/device/LocalStore.h"

#include "platform/base/Logger.h"

#include <QJsonDocument>
#include <QSaveFile>
#include <QUrl>

namespace device {

QJsonValue FileLocalStore::value(const QString& object, const QString& key) const
{
    return read(object).value(key);
}

void FileLocalStore::setValue(const QString& object, const QString& key, const QJsonValue& value)
{
    QJsonObject entries = read(object);
    entries.insert(key, value);

    m_folder.mkpath(".");
    QSaveFile file(path(object));
    // Until the commit the previous file stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(entries).toJson()) < 0 || !file.commit())
        base::Logger::of<LocalStore>().error("Unable to write {0}: {1}", file.fileName(), file.errorString());
}

QString FileLocalStore::path(const QString& object) const
{
    // Encoding keeps a slash from naming a folder: a/b becomes a%2Fb.json.
    return m_folder.filePath(QUrl::toPercentEncoding(object) + ".json");
}

QJsonObject FileLocalStore::read(const QString& object) const
{
    QFile file(path(object));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

} // namespace device
