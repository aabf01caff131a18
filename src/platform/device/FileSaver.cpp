/*
 * Saves content on a worker and passes the result to the callback while its owner lives. The bytes
 * go into a hidden temporary file, are forced to disk, and only then take the first free name by
 * renaming. The temporary file lies in the target folder so that the rename stays within one file
 * system.
 */
#include "platform/device/FileSaver.h"

#include "platform/base/Worker.h"

#include <QDir>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <unistd.h>

namespace device {

namespace {

constexpr int MOST_NAMESAKES = 10'000;

FileSaver::Result writeNewFile(const QDir& folder, const QFileInfo& wanted, const QByteArray& content)
{
    folder.mkpath(".");
    QTemporaryFile file(folder.filePath(".saving-XXXXXX"));
    const auto failure = [&] {
        return FileSaver::Result{.errorType = "ioError", .errorText = file.errorString()};
    };
    if (!file.open() || file.write(content) != content.size() || !file.flush() || ::fsync(file.handle()) != 0)
        return failure();

    // With song.mp3 and song (2).mp3 taken, the third round tries song (3).mp3. A failed rename
    // ends the search.
    for (int number = 1; number <= MOST_NAMESAKES; ++number) {
        const QString name =
            number == 1 ? wanted.fileName()
                        : QString("%1 (%2).%3")
                              .arg(wanted.completeBaseName(), QString::number(number), wanted.suffix());
        if (folder.exists(name))
            continue;
        // Renaming never replaces, so a file that appeared just now is safe too.
        if (!file.rename(folder.filePath(name)))
            break;
        // Until here, leaving the function deletes the temporary file; left on, this would delete
        // the renamed file as well.
        file.setAutoRemove(false);
        return {.fileName = name};
    }
    return failure();
}

} // namespace

QString FolderFileSaver::usersFolder()
{
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    return QFileInfo(music).isDir() ? music
                                    : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void FolderFileSaver::save(const QString& fileName, const QByteArray& content, QObject* owner, Answer answer)
{
    // The folder is copied, so changing it later does not affect this save.
    auto* save = new base::Worker([=, folder = m_folder, owner = QPointer(owner)](base::Worker& worker) {
        worker.handBack(
            [&worker, owner, answer, result = writeNewFile(folder, QFileInfo(fileName), content)] {
                worker.deleteLater();
                if (owner)
                    answer(result);
            });
    });
    save->setParent(&m_saves);
}

} // namespace device
