#pragma once

#include "framework/textLayout/elements/FloatableTextFlow.h"
#include "framework/textLayout/events/RichTextEvents.h"
#include "platform/text/FlowItem.h"

namespace text {
class InlineGraphicElement;
}

namespace textLayout {

/// Shows the flow of one box, with its border and background, and the render flows of the boxes within it.
/// Element bounds are in its coordinates, and the controls and icons of its elements are its child items.
class RenderFlow : public text::FlowItem {
    Q_OBJECT

public:
    explicit RenderFlow(std::unique_ptr<FloatableTextFlow> flow);

    /// The render flow that shows `element`; null for none.
    static RenderFlow* of(const text::FlowElement& element);

    FloatableTextFlow& flow() const { return static_cast<FloatableTextFlow&>(*textFlow()); }
    /// `placeholder` keeps the box's place in this flow.
    void addChildRenderFlow(std::unique_ptr<RenderFlow> child, text::InlineGraphicElement& placeholder);
    /// Both are null for the root.
    RenderFlow* containingBlock() const { return m_containingBlock; }
    text::InlineGraphicElement* inlineGraphicElementPlaceholder() const { return m_placeholder; }
    /// This render flow and all below it, level by level.
    std::vector<RenderFlow*> tree();

    /// For the root: lays the tree out at this width, now and whenever one of its flows is updated.
    void setLayoutWidth(double width);
    /// For the root: the tree stays as it looks, and is never laid out again.
    void freeze() { m_layoutWidth.reset(); }

signals:
    /// Emitted by the root for each flow of the tree that was laid out, once the whole tree is in place.
    void renderFlowUpdateComplete(const textLayout::RenderFlowEvent& event);

private:
    /// What a box is told by the box around it.
    struct Offer {
        /// The box's CSS width, or the fixed width that takes its place.
        std::optional<text::Length> boxWidth;
        /// With margins and borders; unset, the flow is composed to its content.
        std::optional<double> width;
        std::optional<double> height;

        bool operator==(const Offer&) const = default;
    };
    using Updated = std::vector<QPointer<FloatableTextFlow>>;

    void updateFlow() override;
    void layOut(const Offer& offer, Updated& updated);
    Offer offerTo(const RenderFlow& child) const;
    QSizeF laidOutSize() const;
    QSizeF placeholderSize() const;
    void matchPlaceholders();
    void placeChildren();

    QRectF drawingRect() const override;
    void paint(QPainter& painter, const QRectF& visible) const override;
    void paintFrame(QPainter& painter) const;

    std::vector<RenderFlow*> m_children;
    RenderFlow* m_containingBlock = nullptr;
    text::InlineGraphicElement* m_placeholder = nullptr;
    std::optional<double> m_layoutWidth;
    Offer m_offer;
    bool m_needsLayout = true;
    bool m_isLayingOut = false;
};

} // namespace textLayout
