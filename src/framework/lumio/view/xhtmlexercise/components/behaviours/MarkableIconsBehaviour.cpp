#include "framework/lumio/view/xhtmlexercise/components/behaviours/MarkableIconsBehaviour.h"

#include "framework/lumio/view/xhtmlexercise/events/ExerciseEvents.h"
#include "framework/lumio/vo/content/Answer.h"
#include "framework/textLayout/components/XHTMLRichText.h"
#include "framework/textLayout/elements/InputElement.h"
#include "framework/textLayout/rendering/RenderFlow.h"
#include "framework/textLayout/util/TxlUtil.h"
#include "platform/device/Device.h"
#include "platform/ui/Slot.h"

namespace lumio {

using namespace textLayout;

MarkableIconsBehaviour::MarkableIconsBehaviour(XHTMLRichText& container) : AbstractXHTMLBehaviour(container)
{
    container.listen<MarkingOverlayEvent>(this, [this](const MarkingOverlayEvent& event) { mark(event); });
}

namespace {

/// After the text is shown, while no learner has answered yet.
constexpr std::chrono::milliseconds SPARE_DELAY{500};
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

    ui::SkinnableComponent* picture = m_spare.data();
    if (picture)
        prepareSpare();
    else
        picture = new ui::SkinnableComponent;
    picture->setStyleName(event.markingClass + "Icon");
    picture->setObjectName(picture->styleName());
    picture->setParent(RenderFlow::of(*event.flowElement));
    picture->setParentItem(RenderFlow::of(*event.flowElement));
    makeRoomFor(*event.flowElement, true);
    place(m_icons.emplace_back(FlowElementIcon{event.flowElement, picture}));
}

void MarkableIconsBehaviour::onImportComplete(const std::shared_ptr<XHTML>& /*xhtml*/,
                                              FlowElementXmlBiMap& /*map*/)
{
    prepareSpare();
}

void MarkableIconsBehaviour::prepareSpare()
{
    m_spare = nullptr;
    container().device().scheduler->after(SPARE_DELAY, this, [this] { makeSpare(); });
}

void MarkableIconsBehaviour::makeSpare()
{
    RenderFlow* root = container().renderFlow();
    if (m_spare || !root || !container().isOnStage())
        return;
    m_spare = new ui::SkinnableComponent;
    m_spare->setStyleName(Answer::CORRECT + "Icon");
    m_spare->setVisible(false);
    m_spare->setParent(root);
    m_spare->setParentItem(root);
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
