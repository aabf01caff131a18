#pragma once

#include "framework/textLayout/components/behaviours/IXHTMLBehaviour.h"

#include <QPointer>

class QQuickItem;

namespace text {
class FlowElement;
}

namespace lumio {

struct MarkingOverlayEvent;

/// Keeps a tick or a cross beside each element that a `MarkingOverlayEvent` has marked.
class MarkableIconsBehaviour final : public textLayout::AbstractXHTMLBehaviour {
public:
    explicit MarkableIconsBehaviour(textLayout::XHTMLRichText& container);

    void onTextFlowUpdate(textLayout::FloatableTextFlow& flow) override;

private:
    struct FlowElementIcon {
        QPointer<text::FlowElement> element;
        /// Belongs to the element's render flow, and goes with it.
        QPointer<QQuickItem> picture;
    };

    void mark(const MarkingOverlayEvent& event);
    static void place(const FlowElementIcon& icon);

    std::vector<FlowElementIcon> m_icons;
};

} // namespace lumio
