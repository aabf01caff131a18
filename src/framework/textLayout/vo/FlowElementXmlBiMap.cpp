/*
 * Keeps two indexes, from element to node and from node to elements; the first decides which
 * elements count as shown. remove() clears only that one, so getFlowElement() checks each
 * candidate against it.
 */
#include "framework/textLayout/vo/FlowElementXmlBiMap.h"

#include "platform/text/TextFlow.h"

namespace textLayout {

void FlowElementXmlBiMap::add(text::FlowElement& element, const xml::Node& node)
{
    m_origins.insert(&element, {&element, node});
    // Drops pointers to destroyed elements, which would otherwise pile up as a node is rendered
    // again.
    m_elements[node].removeAll(nullptr);
    m_elements[node].append(&element);
}

xml::Node FlowElementXmlBiMap::getXML(const text::FlowElement& element) const
{
    const auto origin = m_origins.constFind(&element);
    return origin != m_origins.constEnd() && origin->element ? origin->node : xml::Node();
}

text::FlowElement* FlowElementXmlBiMap::getFlowElement(const xml::Node& node) const
{
    for (const auto& element : m_elements.value(node)) {
        if (element && m_origins.contains(element))
            return element;
    }
    return nullptr;
}

// Needs the flow's tree intact, since the elements to forget are looked up there.
void FlowElementXmlBiMap::remove(text::TextFlow& flow)
{
    for (const text::FlowElement* element : flow.getElementsByClass<text::FlowElement>())
        m_origins.remove(element);
}

void FlowElementXmlBiMap::clear()
{
    m_origins.clear();
    m_elements.clear();
}

} // namespace textLayout
