#pragma once

#include <QRectF>
#include <QString>

#include <optional>

namespace text {
class FlowElement;
class FlowLeafElement;
class TextFlow;
} // namespace text

namespace textLayout::TxlUtil {

/// Makes a changed class or style of the element show. Unless `updateNow` is set, the caller updates the
/// element's flow, once for all its changes; until then the element's paragraph has no bounds.
void markFlowElementFormatChanged(text::FlowElement& element, bool updateNow = false);

/// From the first to the last character of the element's first leaf, in its render flow's coordinates.
/// None while that leaf is not laid out.
std::optional<QRectF> getFlowElementBounds(const text::FlowElement& element);

/// The character at `index` within `leaf`, in whole pixels.
std::optional<QRectF> getAtomBounds(const text::FlowLeafElement& leaf, qsizetype index);

/// The tree of elements as XML text.
QString dumpTextFlow(const text::TextFlow* flow);

} // namespace textLayout::TxlUtil
