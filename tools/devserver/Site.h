#pragma once

#include "devserver/Http.h"
#include "platform/xml/Node.h"

#include <QDir>

#include <optional>

namespace devserver {

/// The folder that the server serves: `content/`, `assets/`, `copy/` and `accounts.xml`.
/// Files are read at each request, so edits show without a restart.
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
    /// All files of `copy/` as one document with one `language` element for each code.
    xml::Node copy() const;

    Reply serveFile(const Request& request) const;
    /// The exercise that the query names, as a page without its answers.
    Reply servePrintPage(const Request& request) const;

private:
    xml::Node parseOwnFile(const QString& relativePath) const;

    QDir m_folder;
};

/// The `lit` of that name in a copy document, in `language` or else in English.
xml::Node findLiteral(const xml::Node& copy, const QString& language, const QString& name);

} // namespace devserver
