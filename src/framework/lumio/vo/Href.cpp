/*
 * Builds the address of a document from its directory and file name, and derives from it the
 * directory for documents named inside. `createRelativeHref` passes that directory on as the new
 * reference's `currentDir`.
 */
#include "framework/lumio/vo/Href.h"

namespace lumio {

Href::Href(QString type, QString filename, QString currentDir, bool serverSide)
    : type(std::move(type)), filename(std::move(filename)), currentDir(std::move(currentDir)),
      serverSide(serverSide)
{
}

QString Href::url() const
{
    return currentDir.isEmpty() ? filename : currentDir + '/' + filename;
}

QString Href::rootPath() const
{
    const QString address = url();
    // The query is cut off before the search, since it may hold slashes: "a/b.xml?p=x/y" gives
    // "a".
    const qsizetype slash = address.section('?', 0, 0).lastIndexOf('/');
    return slash < 0 ? address : address.left(slash);
}

QString Href::extension() const
{
    const qsizetype dot = filename.lastIndexOf('.');
    // Only the last dot counts: "unit.1.XML" gives "xml".
    return dot < 0 ? QString() : filename.mid(dot + 1).toLower();
}

std::shared_ptr<Href> Href::createRelativeHref(const QString& type, const QString& filename,
                                               bool serverSide) const
{
    // From "units/u1/ex.xml", the file "pic.xml" gets the url "units/u1/pic.xml".
    return std::make_shared<Href>(type, filename, rootPath(), serverSide);
}

std::shared_ptr<Href> Href::clone() const
{
    return std::make_shared<Href>(type, filename, currentDir, serverSide);
}

QString Href::toString() const
{
    const auto shown = [](const QString& field) { return field.isNull() ? QString("null") : field; };
    return "[Href type=" + shown(type) + " filename=" + shown(filename) + " currentDir=" + shown(currentDir) +
           (serverSide ? " *SERVERSIDE*]" : "]");
}

} // namespace lumio
