#pragma once

#include "framework/textLayout/elements/IComponentElement.h"
#include "platform/text/InlineGraphicElement.h"
#include "platform/ui/SkinnableComponent.h"

namespace textLayout {

/// An empty graphic that reserves the room for a control which has a size of its own.
class ImageComponentElement : public text::InlineGraphicElement, public IComponentElement {
    Q_OBJECT

public:
    bool hideChrome() const final { return false; }
    void removeComponent() final;
    ui::SkinnableComponent* getComponent() const final { return m_component; }
    /// Only the place: the control keeps the size that it has.
    std::optional<QRectF> getElementBounds() const final;

protected:
    using InlineGraphicElement::InlineGraphicElement;

    void setComponent(ui::SkinnableComponent* component);
    /// Gives the control and its room that size, and lays the text out again.
    void resize(QSizeF size);

private:
    QPointer<ui::SkinnableComponent> m_component;
};

} // namespace textLayout
