#include "devserver/Site.h"

#include "platform/xml/Parser.h"

#include <QMimeDatabase>

namespace devserver {

namespace {

constexpr char ACCOUNTS_FILE[] = "accounts.xml";

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

Reply notFound()
{
    return {.status = 404, .body = "There is no such file."};
}

} // namespace

Site::Site(const QString& folder) : m_folder(folder)
{
    if (!m_folder.exists(ACCOUNTS_FILE))
        throw base::Error(QString("%1 holds no %2").arg(folder, ACCOUNTS_FILE));
}

std::optional<QByteArray> Site::read(const QString& urlPath) const
{
    const QString area = urlPath.section('/', 1, 1);
    if ((area != "content" && area != "assets") || urlPath.contains(QChar::Null))
        return std::nullopt;

    const QString root = QFileInfo(m_folder.filePath(area)).canonicalFilePath();
    const QString path = QFileInfo(m_folder.path() + urlPath).canonicalFilePath();
    if (root.isEmpty() || !path.startsWith(root + '/'))
        return std::nullopt;
    return readFile(path);
}

xml::Node Site::document(const QString& urlPath) const
{
    const auto bytes = read(urlPath);
    return bytes ? xml::parseBytes(*bytes, xml::WhiteSpace::Preserve) : xml::Node();
}

xml::Node Site::parseOwnFile(const QString& relativePath) const
{
    try {
        return xml::parseBytes(readFile(m_folder.filePath(relativePath)).value_or(""),
                               xml::WhiteSpace::Preserve);
    } catch (const xml::ParseError& error) {
        throw base::Error(relativePath + ": " + error.message());
    }
}

xml::Node Site::accounts() const
{
    return parseOwnFile(ACCOUNTS_FILE);
}

xml::Node Site::copy() const
{
    refreshCopy();
    return m_copy->document;
}

const QString& Site::copyText() const
{
    refreshCopy();
    return m_copy->text;
}

void Site::refreshCopy() const
{
    const QFileInfoList files =
        QDir(m_folder.filePath("copy")).entryInfoList({"*.xml"}, QDir::Files, QDir::Name);
    QStringList stamp;
    for (const QFileInfo& file : files) {
        stamp << file.fileName() << QString::number(file.size())
              << QString::number(file.lastModified().toMSecsSinceEpoch());
    }
    if (m_copy && m_copy->stamp == stamp)
        return;

    const xml::Node merged = xml::Node::element("copy");
    QHash<QString, xml::Node> languages;
    for (const QFileInfo& file : files) {
        for (const xml::Node& language : parseOwnFile("copy/" + file.fileName()).elements("language")) {
            xml::Node& target = languages[language.attribute("code")];
            if (!target)
                target = merged.append(language.shallowClone());
            for (const xml::Node& group : language.elements("group"))
                target.append(group);
        }
    }
    m_copy = Copy{std::move(stamp), merged, merged.toXmlString()};
}

Reply Site::serveFile(const Request& request) const
{
    const QString path = request.url.path();
    const auto bytes = read(path);
    if (!bytes)
        return notFound();
    const QString type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    return applyRange({.contentType = type.toLatin1(), .body = *bytes}, request.range);
}

Reply Site::servePrintPage(const Request& request) const
{
    const QString path = QUrl(QByteArray::fromBase64(request.queryValue("u").toLatin1())).path();
    const xml::Node page = path.endsWith(".xml") ? document(path) : xml::Node();
    if (!page.child("head"))
        return notFound();

    for (const xml::Node& script : page.descendants("script"))
        script.remove();
    page.setName("html");
    page.setAttribute("xmlns", "http://www.w3.org/1999/xhtml");
    // The exercise's own path stands in for the query's root path, which could name any host.
    page.child("head").insert(0, xml::Node::element("base")).setAttribute("href", path);
    return {.contentType = "application/xhtml+xml; charset=utf-8", .body = page.toXmlString().toUtf8()};
}

xml::Node findLiteral(const xml::Node& copy, const QString& language, const QString& name)
{
    for (const xml::Node& table : copy.elements("language")) {
        if (table.attribute("code") != language)
            continue;
        for (const xml::Node& literal : table.descendants("lit")) {
            if (literal.attribute("name") == name)
                return literal;
        }
    }
    return language == "EN" ? xml::Node() : findLiteral(copy, "EN", name);
}

} // namespace devserver
