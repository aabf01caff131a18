#pragma once

#include "platform/text/FlowElement.h"
#include "platform/xml/Node.h"

#include <QHash>
#include <QPointer>

namespace textLayout {

/// Ties the flow elements of a document's renderings to the nodes that they were imported from. It keeps no
/// element alive.
class FlowElementXmlBiMap {
public:
    void add(text::FlowElement& element, const xml::Node& node);
    /// The node that was added last for the element; null when there is none.
    xml::Node getXML(const text::FlowElement& element) const;
    /// The first element added for the node, of those that are still shown; null when there is none.
    text::FlowElement* getFlowElement(const xml::Node& node) const;

    /// Forgets the elements of a flow that is no longer shown.
    void remove(text::TextFlow& flow);
    void clear();

private:
    struct Origin {
        /// Tells the element from an earlier one at the same address.
        QPointer<text::FlowElement> element;
        xml::Node node;
    };

    QHash<const text::FlowElement*, Origin> m_origins;
    QHash<xml::Node, QList<QPointer<text::FlowElement>>> m_elements;
};

} // namespace textLayout
