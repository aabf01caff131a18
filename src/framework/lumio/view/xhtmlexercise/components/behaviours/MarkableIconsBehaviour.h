#pragma once

#include "framework/textLayout/components/behaviours/IXHTMLBehaviour.h"

#include <QPointer>

class QQuickItem;

namespace text {
class FlowElement;
}

namespace ui {
class SkinnableComponent;
}

namespace lumio {

struct MarkingOverlayEvent;

/// Keeps a tick or a cross beside each element that a `MarkingOverlayEvent` has marked.
///
/// Making an icon's skin takes longer than the rest of what a tap changes, so one is made hidden while the
/// learner reads, and the next mark shows it.
class MarkableIconsBehaviour final : public textLayout::AbstractXHTMLBehaviour {
public:
    explicit MarkableIconsBehaviour(textLayout::XHTMLRichText& container);

    void onTextFlowUpdate(textLayout::FloatableTextFlow& flow) override;
    void onImportComplete(const std::shared_ptr<textLayout::XHTML>& xhtml,
                          textLayout::FlowElementXmlBiMap& map) override;

private:
    struct FlowElementIcon {
        QPointer<text::FlowElement> element;
        /// Belongs to the element's render flow, and goes with it.
        QPointer<QQuickItem> picture;
    };

    void mark(const MarkingOverlayEvent& event);
    static void place(const FlowElementIcon& icon);
    void prepareSpare();
    void makeSpare();

    std::vector<FlowElementIcon> m_icons;
    /// Hidden, in the root flow, which it goes with.
    QPointer<ui::SkinnableComponent> m_spare;
};

} // namespace lumio
