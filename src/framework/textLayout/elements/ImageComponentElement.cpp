/*
 * Holds the control of a graphic element, gives it the element's id as its name, and keeps the
 * room in the text as large as the control.
 */
#include "framework/textLayout/elements/ImageComponentElement.h"

#include "framework/textLayout/util/TxlUtil.h"
#include "platform/text/TextFlow.h"
#include "platform/ui/Slot.h"

namespace textLayout {

void ImageComponentElement::setComponent(ui::SkinnableComponent* component)
{
    m_component = component;
    component->setObjectName(id);
}

void ImageComponentElement::removeComponent()
{
    // The pointer is cleared before disposal begins, so `getComponent` no longer offers the
    // control meanwhile.
    ui::dispose(std::exchange(m_component, nullptr));
}

std::optional<QRectF> ImageComponentElement::getElementBounds() const
{
    const auto bounds = TxlUtil::getFlowElementBounds(*this);
    // Only the position is given; the size is set through `resize`.
    return bounds ? std::optional(QRectF(bounds->x(), bounds->y(), qQNaN(), qQNaN())) : std::nullopt;
}

void ImageComponentElement::resize(QSizeF size)
{
    if (m_component)
        m_component->setSize(size);
    setSize(size);
    // There is no flow to update while the element is outside one.
    if (text::TextFlow* flow = getTextFlow())
        flow->update();
}

} // namespace textLayout
