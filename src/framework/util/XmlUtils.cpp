/*
 * Searches, shuffles and merges trees of xml::Node. The nodes are handles on live trees, so
 * randomiseList, copyXmlAttributes and mergeXML change the caller's documents as well as giving
 * results. Only preserveSpaces builds its tree from text.
 */
#include "framework/util/XmlUtils.h"

#include "platform/device/Services.h"
#include "platform/xml/Parser.h"

namespace util::XmlUtils {

namespace {

void swapSiblings(xml::Node first, xml::Node second)
{
    const xml::Node parent = first.parent();
    // Nodes without a common parent stay where they are; randomiseList still swaps them in its
    // list.
    if (!parent || parent != second.parent())
        return;
    if (first.childIndex() > second.childIndex())
        std::swap(first, second);

    // Read before the first insert, which moves second and so changes its index. With first at 1
    // and second at 3, second goes to 1 and first then goes to 3.
    const qsizetype secondIndex = second.childIndex();
    parent.insert(first.childIndex(), second);
    parent.insert(secondIndex, first);
}

} // namespace

xml::Node searchUpForNode(xml::Node node, QAnyStringView localName)
{
    while (node && !node.hasName(localName))
        node = node.parent();
    return node;
}

xml::Node findById(const xml::Node& root, QAnyStringView localName, const QString& id)
{
    for (const xml::Node& node : root.descendants(localName)) {
        if (!id.isEmpty() && node.attribute("id") == id)
            return node;
    }
    return {};
}

xml::NodeList randomiseList(xml::NodeList nodes, device::Random& random)
{
    for (size_t remaining = nodes.size(); remaining > 0; --remaining) {
        // The draw has to lie from 0 up to but not including 1, or chosen could fall outside the
        // unshuffled front part. With 5 remaining, 0.5 picks index 2, which trades places with
        // index 4.
        const auto chosen = static_cast<size_t>(random.next() * static_cast<double>(remaining));
        swapSiblings(nodes[remaining - 1], nodes[chosen]);
        std::swap(nodes[remaining - 1], nodes[chosen]);
    }
    return nodes;
}

void copyXmlAttributes(const xml::Node& source, const xml::Node& target, const QString& elementName,
                       const QStringList& attributeNames)
{
    const xml::NodeList from = source.descendants(elementName);
    const xml::NodeList to = target.descendants(elementName);
    // Checked before the first write, so a mismatch leaves the target unchanged.
    if (from.size() != to.size())
        throw base::Error("Unable to copy from source to target as they have different numbers of nodes");

    for (size_t i = 0; i < from.size(); ++i) {
        for (const QString& name : attributeNames)
            to[i].setAttribute(name, from[i].attribute(name));
    }
}

xml::Node mergeXML(const xml::Node& base, const xml::Node& addition)
{
    xml::Node merged = xml::Node::element("customisation");
    for (const xml::Node& section : base.elements()) {
        // Sections of the addition with no namesake in base are dropped. The children are cloned
        // because several sections of base may share a name, and each gets its own copy.
        for (const xml::Node& extension : addition.elements(section.localName())) {
            for (const xml::Node& child : extension.children())
                section.append(child.clone());
        }
        merged.append(section);
    }
    return merged;
}

xml::Node preserveSpaces(const QString& markup)
{
    return xml::parse(markup, xml::WhiteSpace::Preserve);
}

} // namespace util::XmlUtils
