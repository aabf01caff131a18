#pragma once

#include "platform/mvc/Proxy.h"

#include <QRegularExpression>

#include <map>
#include <set>

namespace amf {
struct Fault;
}
namespace textLayout {
class XHTML;
}
namespace xml {
class Node;
}

namespace lumio {

class Href;
class XmlTransform;

/// Loads, transforms and caches documents, each under the very `Href` object that asked for it.
class XHTMLProxy : public mvc::Proxy {
public:
    static constexpr char NAME[] = "XHTMLProxy";

    using Transforms = std::vector<std::shared_ptr<XmlTransform>>;
    using Hook = std::function<void(mvc::Facade&, const std::shared_ptr<Href>&)>;

    XHTMLProxy() : Proxy(NAME) {}

    /// Answers XHTML_LOADED, at once when the document is cached.
    void loadXHTML(const std::shared_ptr<Href>& href);
    /// Loads the menu again under the same `Href`.
    void reloadXHTML();
    bool hasLoadedResource(const std::shared_ptr<Href>& href) const
    {
        return m_loadedResources.contains(href);
    }

    /// For every later load of one of `forTypes` (all, when there are none) whose file name matches.
    void registerTransforms(Transforms transforms, QStringList forTypes = {},
                            QRegularExpression forFilename = QRegularExpression(""));

    /// Empties the cache, and drops the answers that are still to come.
    void reset();

    Hook beforeXHTMLLoadFunction;
    Hook afterXHTMLLoadFunction;

private:
    struct TransformDefinition {
        Transforms transforms;
        QStringList forTypes;
        QRegularExpression forFilename;
    };

    void chooseTransforms(Href& href) const;
    void loadFromServer(const std::shared_ptr<Href>& href);
    void loadFromUrl(const std::shared_ptr<Href>& href);
    /// `parse` gives the root element; what it throws is reported like any other fault of the document.
    void build(const std::shared_ptr<Href>& href, const std::function<xml::Node()>& parse);
    void notifyXHTMLLoaded(const std::shared_ptr<Href>& href, bool fromCache);
    static void reportFault(const Href& href, const amf::Fault& fault);

    std::map<std::shared_ptr<Href>, std::shared_ptr<textLayout::XHTML>> m_loadedResources;
    std::set<std::shared_ptr<Href>> m_downloading;
    std::vector<TransformDefinition> m_transformDefinitions;
    std::unique_ptr<QObject> m_requests = std::make_unique<QObject>();
};

} // namespace lumio
