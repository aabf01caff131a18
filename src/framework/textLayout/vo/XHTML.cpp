/*
 * Holds a private, normalised copy of an XHTML tree and answers questions about its elements,
 * styles and classes. The constructor and setXml() both make that copy, so the caller's tree is
 * not touched. loadStyleLinks() turns the link to the screen sheet into a style element within the
 * same tree, where styleStrings() then finds the fetched text. The outcome is announced by a
 * signal, whether the sheet arrived or not. The class functions are static and work on the node
 * they are given.
 */
#include "framework/textLayout/vo/XHTML.h"

#include "framework/lumio/vo/Href.h"
#include "framework/textLayout/vo/FlowElementXmlBiMap.h"
#include "platform/base/Error.h"
#include "platform/base/Logger.h"
#include "platform/css/Selector.h"
#include "platform/device/Scheduler.h"
#include "platform/net/Http.h"

namespace textLayout {

namespace {

const auto logger = base::Logger::of<XHTML>();

constexpr QStringView XHTML_NAMESPACE = u"http://www.w3.org/1999/xhtml";

/// Leaves the texts of `element` as parsing its markup would: joined, trimmed, and none of them blank.
void normaliseTexts(const xml::Node& element)
{
    const auto isPlainText = [](const xml::Node& node) { return node.isText() && !node.isCData(); };
    // Going backwards, a removal does not shift the children still to be visited, and a run of
    // texts gathers in its first node before that is trimmed. With " a" and " b " the second is
    // appended to the first, giving " a b ", and the next step trims this to "a b". CDATA is left
    // as it is and keeps the texts on its two sides apart.
    for (qsizetype i = element.childCount() - 1; i >= 0; --i) {
        const xml::Node child = element.childAt(i);
        if (!isPlainText(child))
            continue;
        if (const xml::Node previous = element.childAt(i - 1); isPlainText(previous)) {
            previous.setText(previous.text() + child.text());
            child.remove();
        } else if (const QString text = xml::trim(child.text()); text.isEmpty()) {
            child.remove();
        } else {
            child.setText(text);
        }
    }
}

xml::Node normalisedCopy(const xml::Node& original)
{
    const xml::Node root = original.clone();
    xml::NodeList elements = root.descendants();
    // The root goes first, so that its own texts are normalised too and its namespace declaration
    // is the first one looked at.
    elements.insert(elements.begin(), root);

    bool isNamespaceCut = false;
    for (const xml::Node& element : elements) {
        normaliseTexts(element);
        // Only the first matching declaration is cut; a later one further down stays.
        if (!isNamespaceCut && element.attribute(u"xmlns") == XHTML_NAMESPACE) {
            element.removeAttribute(u"xmlns");
            isNamespaceCut = true;
        }
    }
    return root;
}

// Splitting keeps empty pieces: an empty attribute gives one, and so does each doubled blank.
// Callers have to allow for them.
QStringList classesOf(const xml::Node& node)
{
    return node.attribute("class").split(' ');
}

} // namespace

XHTML::XHTML(const xml::Node& xml, std::shared_ptr<lumio::Href> href, bool useCacheBuster)
    : m_xml(normalisedCopy(xml)), m_flowElementXmlBiMap(std::make_shared<FlowElementXmlBiMap>()),
      m_href(std::move(href)), m_useCacheBuster(useCacheBuster)
{
}

void XHTML::setXml(const xml::Node& xml)
{
    // Handing the document its own root back keeps the tree and the element map and emits nothing.
    if (xml == m_xml)
        return;
    m_xml = normalisedCopy(xml);
    // The new map is in place before the hook and the signal run, so both meet the new tree with
    // no elements tied to it. Whoever still holds the old map keeps it alive.
    m_flowElementXmlBiMap = std::make_shared<FlowElementXmlBiMap>();
    onXmlReplaced();
    emit xmlChange();
}

QString XHTML::rootPath() const
{
    return m_href ? m_href->rootPath() : QString();
}

// With the root path "course/unit1", "img/a.png" becomes "course/unit1/img/a.png". Without a root
// path the source is returned unchanged.
QString XHTML::resolve(const QString& source) const
{
    const bool isAbsolute = source.startsWith("http://", Qt::CaseInsensitive) ||
                            source.startsWith("https://", Qt::CaseInsensitive);
    const QString root = rootPath();
    return isAbsolute || root.isEmpty() ? source : root + '/' + source;
}

std::shared_ptr<XHTML> XHTML::clone() const
{
    // The constructor copies the tree, so later changes to either document do not show in the
    // other. The href is shared, but the clone starts with an empty element map.
    return std::make_shared<XHTML>(m_xml, m_href, m_useCacheBuster);
}

xml::Node XHTML::getElementById(const QString& id) const
{
    for (const xml::Node& element : m_xml.descendants()) {
        // Testing for the attribute first keeps an empty id from matching elements that have none.
        if (element.hasAttribute(u"id") && element.attribute(u"id") == id)
            return element;
    }
    return {};
}

xml::NodeList XHTML::select(const QString& selector) const
{
    return css::select(m_xml, selector);
}

xml::Node XHTML::selectOne(const QString& selector) const
{
    const xml::NodeList matches = select(selector);
    if (matches.size() > 1)
        logger.error("selectOne({0}) returned more than 1 result.  Returning the first result", selector);
    return matches.empty() ? xml::Node() : matches.front();
}

xml::NodeList XHTML::styleLinks(bool forPrint) const
{
    xml::NodeList links = m_xml.child("head").elements("link");
    std::erase_if(links, [forPrint](const xml::Node& link) {
        // Any medium other than exactly "print", a missing one included, counts as screen.
        return link.attribute("rel") != "stylesheet" || (link.attribute("media") == "print") != forPrint;
    });
    return links;
}

void XHTML::loadStyleLinks(net::Http& http, const device::Scheduler& clock)
{
    // The flag is set before anything else, so a second call during the request does not fetch the
    // sheet twice.
    if (std::exchange(m_isLoadingStyleLinks, true))
        return;

    const xml::NodeList links = styleLinks(false);
    // Here the signal is emitted before this method returns, so listeners have to be connected
    // before the call.
    if (links.empty())
        return announceStyleSheets();
    if (links.size() > 1)
        throw base::Error("WREN!  You haven't put support for multiple stylesheets in yet");

    const xml::Node link = links.front();
    const QString url = (rootPath().isEmpty() ? QString() : rootPath() + '/') + link.attribute("href");
    // The time in milliseconds makes the address differ from call to call, so that a cached copy
    // is not used. The log messages show the address without it.
    const QString query =
        m_useCacheBuster ? '?' + QString::number(clock.now().toMSecsSinceEpoch()) : QString();
    http.get(QUrl(url + query), this, [this, link, url](const net::Response& response) {
        if (response.ok()) {
            link.removeAttribute("rel");
            link.removeAttribute("href");
            // The link is renamed in place, so the sheet keeps its position among the other style
            // elements of the head.
            link.setName("style");
            // As CDATA the sheet needs no escaping, and normaliseTexts() leaves it alone when the
            // document is cloned.
            link.append(xml::Node::cdata(QString::fromUtf8(response.body)));
            m_isLoadingStyleLinks = false;
            logger.info("External stylesheet loaded from {0}", url);
        } else {
            // The document is shown without the sheet. It is not asked for again, since a late arrival
            // would render the exercise anew under the learner's hands.
            logger.error("Error loading external stylesheet {0}", url);
        }
        announceStyleSheets();
    });
}

void XHTML::announceStyleSheets()
{
    m_externalStyleSheetsLoaded = true;
    emit externalStylesheetsLoaded({XHTMLEvent::EXTERNAL_STYLESHEETS_LOADED});
}

QStringList XHTML::styleStrings() const
{
    QStringList texts;
    for (const xml::Node& style : m_xml.child("head").elements("style"))
        texts << style.text();
    return texts;
}

bool XHTML::hasClass(const xml::Node& node, const QString& className)
{
    if (className.contains(' '))
        throw base::Error("Only a single class can be manipulated at a time");
    return classesOf(node).contains(className);
}

void XHTML::addClass(const xml::Node& node, const QString& className)
{
    // Trimming removes the joining blank when there was no class before: "" and "big" give "big".
    if (!hasClass(node, className))
        node.setAttribute("class", xml::trim(QString(node.attribute("class") + ' ' + className)));
}

// Names are added one at a time, so when one of them makes addClass() throw, those before it stay
// added.
void XHTML::addClasses(const xml::Node& node, const QStringList& classNames)
{
    for (const QString& className : classNames)
        addClass(node, className);
}

void XHTML::removeClass(const xml::Node& node, const QString& className)
{
    if (!hasClass(node, className))
        return;
    QStringList classes = classesOf(node);
    // Empty pieces go as well: removing "b" from "a  b c" leaves "a c". Removing the last class
    // leaves an empty attribute behind.
    classes.removeIf([&](const QString& piece) { return piece == className || piece.isEmpty(); });
    node.setAttribute("class", classes.join(' '));
}

void XHTML::removeClasses(const xml::Node& node, const QStringList& classNames)
{
    for (const QString& className : classNames)
        removeClass(node, className);
}

} // namespace textLayout
