#pragma once

#include "platform/xml/Node.h"

#include <QStringList>

namespace device {
class Random;
}

namespace util::XmlUtils {

/// `node` itself or its nearest ancestor of that name; null when there is none.
xml::Node searchUpForNode(xml::Node node, QAnyStringView localName);

/// The first element below `root` with that name and id; null when there is none or the id is empty.
xml::Node findById(const xml::Node& root, QAnyStringView localName, const QString& id);

inline xml::Node copyTopLevelNode(const xml::Node& node)
{
    return node.shallowClone();
}

/// Shuffles `nodes`. Those that share a parent take the same order in their document.
xml::NodeList randomiseList(xml::NodeList nodes, device::Random& random);

/// Copies attributes between the descendants named `elementName` of two trees, pair by pair.
/// Throws when the trees hold different numbers of them.
void copyXmlAttributes(const xml::Node& source, const xml::Node& target, const QString& elementName,
                       const QStringList& attributeNames);

/// Moves the children of `base` into a new "customisation" element, each extended by the content of the
/// children of `addition` that have its name.
xml::Node mergeXML(const xml::Node& base, const xml::Node& addition);

/// Parses `markup` and keeps all its white space.
xml::Node preserveSpaces(const QString& markup);

} // namespace util::XmlUtils
