#pragma once

#include <QHash>

#include <functional>
#include <memory>

namespace css {
class ComputedStyle;
}
namespace text {
class FlowLeafElement;
}
namespace xml {
class Node;
}

namespace textLayout {

class XHTML;

/// Makes the element, an `IComponentElement`, for a node. The import adds it to the text and to the
/// document's map. What it throws is logged, and the node is then left out.
using ComponentFactory = std::function<std::unique_ptr<text::FlowLeafElement>(
    const xml::Node& node, const css::ComputedStyle& style, const XHTML& document)>;

using ComponentTags = QHash<QString, ComponentFactory>;

/// The tags whose elements carry a live control.
ComponentTags standardComponentTags();

} // namespace textLayout
