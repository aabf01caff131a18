/*
 * Ties a control to the span that holds its place, and stores the enabled state here so that it
 * does not depend on a control being there.
 */
#include "framework/textLayout/elements/TextComponentElement.h"

#include "framework/textLayout/util/TxlUtil.h"
#include "platform/ui/Slot.h"

namespace textLayout {

TextComponentElement::TextComponentElement(const QString& typeName) : SpanElement({}, typeName)
{
    setBreakable(false);
    setTextAlpha(0);
    setRoom(CHROME_ROOM);
}

void TextComponentElement::setComponent(ui::SkinnableComponent* component)
{
    m_component = component;
    // The id must be set by now. The stored state reaches a control made after setEnabled was
    // called.
    component->setObjectName(id);
    component->setEnabled(m_isEnabled);
}

void TextComponentElement::removeComponent()
{
    // The pointer is cleared before the control is disposed of, so getComponent already gives
    // null.
    ui::dispose(std::exchange(m_component, nullptr));
}

std::optional<QRectF> TextComponentElement::getElementBounds() const
{
    // With the pixel below the letters that the line keeps for the field's own line.
    const auto letters = TxlUtil::getFlowElementBounds(*this);
    return letters ? std::optional(*letters + QMarginsF(0, 0, 0, room().bottom())) : std::nullopt;
}

void TextComponentElement::setEnabled(bool enabled)
{
    m_isEnabled = enabled;
    if (m_component)
        m_component->setEnabled(enabled);
}

} // namespace textLayout
