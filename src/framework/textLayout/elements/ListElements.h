#pragma once

#include "platform/text/FlowGroupElement.h"

namespace textLayout {

/// The list of a `ul`, with disc markers.
class UnorderedListElement : public text::ListElement {
    Q_OBJECT

public:
    UnorderedListElement() { setStyle("listStyleType", "disc"); }
};

/// The list of an `ol`, numbered.
class OrderedListElement : public text::ListElement {
    Q_OBJECT

public:
    OrderedListElement() { setStyle("listStyleType", "decimal"); }
};

} // namespace textLayout
