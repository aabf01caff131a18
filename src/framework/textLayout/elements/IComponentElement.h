#pragma once

#include <QRectF>

#include <optional>

namespace ui {
class SkinnableComponent;
class Stage;
} // namespace ui

namespace textLayout {

/// A leaf of a flow that reserves room for a live control: an invisible, unbreakable `text::SpanElement` or
/// an empty `text::InlineGraphicElement`. The import makes it from its tag (see ComponentTags.h), and the
/// `OverlayBehaviour` has it create its control and keeps that over the room.
class IComponentElement {
public:
    /// The controls of a flow are created and placed in this order.
    enum class Kind { Input, Select, Video, Audio };

    virtual ~IComponentElement() = default;

    virtual Kind componentKind() const = 0;
    /// Whether the control is to stay hidden.
    virtual bool hideChrome() const = 0;
    bool hasComponent() const { return getComponent() != nullptr; }
    /// Builds the control without a parent. The overlay then makes the flow's render flow its parent and
    /// owner, so hold it by `QPointer`.
    virtual void createComponent(ui::Stage& stage) = 0;
    /// Disposes of the control and forgets it.
    virtual void removeComponent() = 0;
    virtual ui::SkinnableComponent* getComponent() const = 0;
    /// Where the control belongs, in its render flow; none while the element is not laid out. A width or
    /// height that is not a number leaves that side of the control alone.
    virtual std::optional<QRectF> getElementBounds() const = 0;
};

} // namespace textLayout
