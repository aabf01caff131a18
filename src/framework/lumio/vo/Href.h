#pragma once

#include <QString>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace textLayout {
class XHTML;
}

namespace lumio {

class XmlTransform;

/// A reference to one document. Loading, caching and delivery go by the identity of this object, never by
/// its contents: two references with equal fields are two documents.
class Href {
public:
    static constexpr char XHTML[] = "xhtml";
    static constexpr char MENU_XHTML[] = "menu_xhtml";
    static constexpr char EXERCISE[] = "exercise";

    Href(QString type, QString filename, QString currentDir = {}, bool serverSide = false);
    Q_DISABLE_COPY_MOVE(Href)

    QString url() const;
    /// The directory of `url`, against which the files named inside the document resolve.
    QString rootPath() const;
    /// In lower case; empty when the file name has none.
    QString extension() const;

    std::shared_ptr<Href> createRelativeHref(const QString& type, const QString& filename,
                                             bool serverSide = false) const;
    /// Without the transforms and options.
    std::shared_ptr<Href> clone() const;
    void resetTransforms() { transforms.clear(); }

    QString toString() const;

    const QString type;
    QString filename;
    /// Without a trailing "/".
    const QString currentDir;
    /// Fetched through the results server instead of by a plain GET.
    const bool serverSide;
    /// Refilled by the loader at the start of every load.
    std::vector<std::shared_ptr<XmlTransform>> transforms;
    /// Passed on to the server as they are.
    QVariantMap options;
};

/// The answer to a load. Both are null when there was nothing to load.
struct LoadedDocument {
    std::shared_ptr<textLayout::XHTML> xhtml;
    std::shared_ptr<Href> href;
};

/// A plain request for a document that failed.
struct LoadFailure {
    std::shared_ptr<Href> href;
    /// The answer was longer than a document may be, and was cut off.
    bool tooLarge = false;
};

/// What a menu load uses in place of the configured file name, and its load options.
struct MenuLoadRequest {
    QString filename;
    QVariantMap options;
};

} // namespace lumio
