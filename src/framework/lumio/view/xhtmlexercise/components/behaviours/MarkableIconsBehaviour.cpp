#include "framework/lumio/view/xhtmlexercise/components/behaviours/MarkableIconsBehaviour.h"

#include "framework/lumio/view/xhtmlexercise/events/ExerciseEvents.h"
#include "framework/lumio/vo/content/Answer.h"
#include "framework/textLayout/components/XHTMLRichText.h"
#include "framework/textLayout/elements/InputElement.h"
#include "framework/textLayout/rendering/RenderFlow.h"
#include "framework/textLayout/util/TxlUtil.h"
#include "platform/ui/Slot.h"

namespace lumio {

using namespace textLayout;

MarkableIconsBehaviour::MarkableIconsBehaviour(XHTMLRichText& container) : AbstractXHTMLBehaviour(container)
{
    container.listen<MarkingOverlayEvent>(this, [this](const MarkingOverlayEvent& event) { mark(event); });
}

namespace {

/// Between a word and its tick.
constexpr qreal ICON_GAP = 2;
/// Inside a gap's right end.
constexpr qreal ICON_INSET = 3;

/// A word that is not a control makes room after itself for its icon, and a little below it, since an icon
/// is as tall as the letters and would touch the line below where lines are set tight. A control has room for
/// it already.
void makeRoomFor(text::FlowElement& element, bool hasIcon)
{
    auto* span = qobject_cast<text::SpanElement*>(&element);
    const auto* control = qobject_cast<TextComponentElement*>(&element);
    if (span && !(control && !control->hideChrome()))
        span->setRoom(hasIcon ? QMarginsF(0, 0, TextComponentElement::MARK_ROOM, ICON_GAP) : QMarginsF());
}

} // namespace

void MarkableIconsBehaviour::mark(const MarkingOverlayEvent& event)
{
    std::erase_if(m_icons, [&](const FlowElementIcon& icon) {
        const bool isObsolete = !icon.element || icon.element == event.flowElement;
        if (isObsolete)
            ui::dispose(icon.picture);
        return isObsolete;
    });
    if (event.markingClass != Answer::CORRECT && event.markingClass != Answer::INCORRECT)
        return makeRoomFor(*event.flowElement, false);

    auto* picture = new ui::SkinnableComponent;
    picture->setStyleName(event.markingClass + "Icon");
    picture->setObjectName(picture->styleName());
    picture->setParent(RenderFlow::of(*event.flowElement));
    picture->setParentItem(RenderFlow::of(*event.flowElement));
    makeRoomFor(*event.flowElement, true);
    place(m_icons.emplace_back(FlowElementIcon{event.flowElement, picture}));
}

void MarkableIconsBehaviour::onTextFlowUpdate(FloatableTextFlow& flow)
{
    for (const FlowElementIcon& icon : m_icons) {
        if (icon.element && icon.picture && icon.element->getTextFlow() == &flow)
            place(icon);
    }
}

void MarkableIconsBehaviour::place(const FlowElementIcon& icon)
{
    const auto bounds = TxlUtil::getFlowElementBounds(*icon.element);
    icon.picture->setVisible(bounds.has_value());
    if (!bounds)
        return;

    const auto* control = qobject_cast<TextComponentElement*>(icon.element);
    const bool spansLines =
        bounds->height() > TxlUtil::getAtomBounds(*icon.element->getFirstLeaf(), 0)->height() + 10;
    // After a word's shape, where it has one.
    qreal x = bounds->right() + icon.element->computedFormat().padding.right() + ICON_GAP;
    if (spansLines)
        x = bounds->left();
    else if (control && !control->hideChrome())
        x = bounds->right() - control->buttonRoom() - icon.picture->width() - ICON_INSET;
    icon.picture->setPosition({x, bounds->bottom() - icon.picture->height()});
}

} // namespace lumio
