#include "framework/textLayout/elements/TextComponentElement.h"

#include "framework/textLayout/util/TxlUtil.h"
#include "platform/ui/Slot.h"

#include <cmath>

namespace textLayout {

namespace {

constexpr qreal TOUCH_HEIGHT = 44;
/// Between the controls of one line and the next.
constexpr qreal LINE_GAP = 4;

} // namespace

TextComponentElement::TextComponentElement(const QString& typeName) : SpanElement({}, typeName)
{
    setBreakable(false);
    setTextAlpha(0);
    setRoom(CHROME_ROOM);
}

void TextComponentElement::setComponent(ui::SkinnableComponent* component)
{
    m_component = component;
    component->setObjectName(id);
    component->setEnabled(m_isEnabled);
}

void TextComponentElement::removeComponent()
{
    ui::dispose(std::exchange(m_component, nullptr));
}

std::optional<QRectF> TextComponentElement::getElementBounds() const
{
    const auto bounds = TxlUtil::getFlowElementBounds(*this);
    if (!bounds)
        return {};
    const qreal line = std::max(computedFormat().lineHeight.of(computedFormat().fontSize),
                                bounds->height() + room().top() + room().bottom());
    const qreal spare = std::max(0.0, std::min(line - LINE_GAP, TOUCH_HEIGHT) - bounds->height() - 1);
    return *bounds + QMarginsF(0, std::floor(spare / 2), 0, std::ceil(spare / 2));
}

void TextComponentElement::setEnabled(bool enabled)
{
    m_isEnabled = enabled;
    if (m_component)
        m_component->setEnabled(enabled);
}

} // namespace textLayout
