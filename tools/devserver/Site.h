#pragma once

#include "devserver/Http.h"
#include "platform/xml/Node.h"

#include <QDir>

#include <optional>

namespace devserver {

/// The folder that the server serves: `content/`, `assets/`, `copy/` and `accounts.xml`.
/// Files are read at each request, so edits show without a restart; the copy, which every start asks for, is
/// read again only once a file of it has changed.
class Site {
public:
    /// Throws when the folder is not a site.
    explicit Site(const QString& folder);

    /// The file behind a path below "/content/" or "/assets/". Nothing outside those two folders is ever
    /// read, not through links either.
    std::optional<QByteArray> read(const QString& urlPath) const;
    /// Null when there is no such file; throws when it is malformed.
    xml::Node document(const QString& urlPath) const;

    xml::Node accounts() const;
    /// All files of `copy/` as one document with one `language` element for each code. It is shared: read it,
    /// never change it.
    xml::Node copy() const;
    /// That document as text.
    const QString& copyText() const;

    Reply serveFile(const Request& request) const;
    /// The exercise that the query names, as a page without its answers.
    Reply servePrintPage(const Request& request) const;

private:
    xml::Node parseOwnFile(const QString& relativePath) const;
    /// Reads the copy again if a file of it has come, gone or changed since it was last read.
    void refreshCopy() const;

    QDir m_folder;
    struct Copy {
        /// Each file's name, size and time of change, as they were when it was read.
        QStringList stamp;
        xml::Node document;
        QString text;
    };
    mutable std::optional<Copy> m_copy;
};

/// The `lit` of that name in a copy document, in `language` or else in English.
xml::Node findLiteral(const xml::Node& copy, const QString& language, const QString& name);

} // namespace devserver
