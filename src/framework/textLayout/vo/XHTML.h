#pragma once

#include "framework/lumio/view/marking/events/MarkingEvent.h"
#include "framework/textLayout/events/RichTextEvents.h"
#include "platform/xml/Node.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace device {
class Scheduler;
}
namespace lumio {
class Href;
}
namespace net {
class Http;
}

namespace textLayout {

class FlowElementXmlBiMap;

/// One loaded XHTML file: the menu, a plain page or an exercise. Views that are given the same `Href` share
/// one document, by `std::shared_ptr`.
class XHTML : public QObject {
    Q_OBJECT

public:
    explicit XHTML(const xml::Node& xml = {}, std::shared_ptr<lumio::Href> href = {},
                   bool useCacheBuster = false);

    /// The root element. Changing the tree in place announces nothing.
    const xml::Node& xml() const { return m_xml; }
    /// Keeps a copy of `xml`, with its texts trimmed and without the XHTML namespace declaration.
    void setXml(const xml::Node& xml);

    /// Shared by all rich texts that show this document. Replacing the XML starts a new one.
    const std::shared_ptr<FlowElementXmlBiMap>& flowElementXmlBiMap() const { return m_flowElementXmlBiMap; }

    const std::shared_ptr<lumio::Href>& href() const { return m_href; }
    QString rootPath() const;
    /// Where a file named in this document lies: below the root path, unless it is an http(s) address.
    QString resolve(const QString& source) const;

    /// A plain document over a copy of the XML, even when this one is an exercise.
    std::shared_ptr<XHTML> clone() const;
    QString toXMLString() const { return m_xml.toXmlString(); }

    xml::Node body() const { return m_xml.child("body"); }
    bool hasHeader() const { return static_cast<bool>(getHeader()); }
    xml::Node getHeader() const { return body().child("header"); }
    /// The first element below the root with that id.
    xml::Node getElementById(const QString& id) const;
    /// In document order. A selector that cannot be parsed matches nothing.
    xml::NodeList select(const QString& selector) const;
    /// The first match or a null node; further matches are logged.
    xml::Node selectOne(const QString& selector) const;

    /// Fetches the screen style sheet into the head, in place of its link. Throws when there are several.
    void loadStyleLinks(net::Http& http, const device::Scheduler& clock);
    /// True once there is nothing left to wait for: the sheet has arrived, has failed or does not exist.
    bool isExternalStylesheetsLoaded() const { return m_externalStyleSheetsLoaded; }
    bool hasPrintStylesheet() const { return !styleLinks(true).empty(); }
    QStringList styleStrings() const;

    /// These throw when a class name holds a blank.
    static bool hasClass(const xml::Node& node, const QString& className);
    static void addClass(const xml::Node& node, const QString& className);
    static void addClasses(const xml::Node& node, const QStringList& classNames);
    static void removeClass(const xml::Node& node, const QString& className);
    static void removeClasses(const xml::Node& node, const QStringList& classNames);

signals:
    void xmlChange();
    void externalStylesheetsLoaded(const textLayout::XHTMLEvent& event);
    /// Emitted by whoever has shown the correct answers; the rich texts then reveal what was held back.
    void seeAnswers(const lumio::MarkingEvent& event);

protected:
    /// Runs before `xmlChange` is emitted, but not for the XML given to the constructor.
    virtual void onXmlReplaced() {}

private:
    xml::NodeList styleLinks(bool forPrint) const;
    void announceStyleSheets();

    xml::Node m_xml;
    std::shared_ptr<FlowElementXmlBiMap> m_flowElementXmlBiMap;
    std::shared_ptr<lumio::Href> m_href;
    bool m_useCacheBuster;
    bool m_externalStyleSheetsLoaded = false;
    bool m_isLoadingStyleLinks = false;
};

} // namespace textLayout
