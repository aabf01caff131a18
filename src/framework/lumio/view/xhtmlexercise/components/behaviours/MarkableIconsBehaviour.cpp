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

void MarkableIconsBehaviour::mark(const MarkingOverlayEvent& event)
{
    std::erase_if(m_icons, [&](const FlowElementIcon& icon) {
        const bool isObsolete = !icon.element || icon.element == event.flowElement;
        if (isObsolete)
            ui::dispose(icon.picture);
        return isObsolete;
    });
    if (event.markingClass != Answer::CORRECT && event.markingClass != Answer::INCORRECT)
        return;

    auto* picture = new ui::SkinnableComponent;
    picture->setStyleName(event.markingClass + "Icon");
    picture->setObjectName(picture->styleName());
    picture->setParent(RenderFlow::of(*event.flowElement));
    picture->setParentItem(RenderFlow::of(*event.flowElement));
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
    const auto* gap = qobject_cast<InputElement*>(icon.element);
    const qreal borderRoom = gap && !gap->droppedItem().node ? 6 : 0;
    qreal x = bounds->right() + 2;
    if (spansLines)
        x = bounds->left();
    else if (control && !control->hideChrome())
        x = bounds->right() - icon.picture->width() - borderRoom;
    icon.picture->setPosition({x, bounds->bottom() - icon.picture->height()});
}

} // namespace lumio
