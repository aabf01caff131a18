#pragma once

#include <QObject>

#include <functional>

namespace device {

/// Puts a file where the learner will find it.
class FileSaver {
public:
    struct Result {
        /// The name that the file got; empty when it could not be saved.
        QString fileName;
        QString errorType;
        QString errorText;
    };
    using Answer = std::function<void(const Result&)>;

    virtual ~FileSaver() = default;

    /// The file appears whole or not at all, and never in place of another: a name that is taken gets a
    /// number. Answers later, unless `owner` is destroyed first.
    virtual void save(const QString& fileName, const QByteArray& content, QObject* owner, Answer answer) = 0;
};

class FolderFileSaver final : public FileSaver {
public:
    explicit FolderFileSaver(QString folder) : m_folder(std::move(folder)) {}

    /// The music folder, or the documents folder where there is none.
    static QString usersFolder();

    void save(const QString& fileName, const QByteArray& content, QObject* owner, Answer answer) override;

    QString& folder() { return m_folder; }

private:
    QString m_folder;
    /// Owns the workers, so that quitting waits for a save that is under way.
    QObject m_saves;
};

} // namespace device
