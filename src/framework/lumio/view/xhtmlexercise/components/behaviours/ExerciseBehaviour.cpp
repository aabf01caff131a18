/*
 * Ties a section's behaviours to the imported exercise and gives them the lookups and pointer
 * handlers to bind with. An import stores the exercise before it calls `bind`, where a subclass
 * can turn nodes into rendered elements with `elementOf` and pass those to `onClick` or
 * `showCursorOver`. `elementOf` and the error path of `onClick` use the stored exercise unchecked,
 * so an exercise must have been imported first.
 */
#include "framework/lumio/view/xhtmlexercise/components/behaviours/ExerciseBehaviour.h"

#include "framework/textLayout/rendering/RenderFlow.h"
#include "framework/textLayout/vo/FlowElementXmlBiMap.h"
#include "platform/base/Logger.h"

#include <QCursor>

namespace lumio {

using textLayout::RenderFlow;

void ExerciseBehaviour::onImportComplete(const std::shared_ptr<textLayout::XHTML>& xhtml,
                                         textLayout::FlowElementXmlBiMap&)
{
    m_exercise = std::dynamic_pointer_cast<Exercise>(xhtml);
    // A document of another kind leaves the pointer null, and then `bind` does not run.
    if (m_exercise)
        bind();
}

text::FlowElement* ExerciseBehaviour::elementOf(const xml::Node& node) const
{
    text::FlowElement* element = m_exercise->flowElementXmlBiMap()->getFlowElement(node);
    const RenderFlow* renderFlow = element ? RenderFlow::of(*element) : nullptr;
    // The map belongs to the whole exercise, so it can return an element that lies outside this
    // container.
    return renderFlow && container().isAncestorOf(renderFlow) ? element : nullptr;
}

bool ExerciseBehaviour::isInSection(const xml::Node& node) const
{
    const xml::Node section = container().node();
    for (xml::Node ancestor = node; section && ancestor; ancestor = ancestor.parent()) {
        if (ancestor == section)
            return true;
    }
    return false;
}

void ExerciseBehaviour::onClick(text::FlowElement& element, std::function<void()> handler,
                                const QString& context)
{
    if (element.isInline()) {
        base::on(&element, &text::FlowElement::clicked, this, std::move(handler));
    } else {
        base::Logger::of(typeid(*this))
            .error("Attempt to bind a click handler to non-leaf element {0}{1}",
                   m_exercise->flowElementXmlBiMap()->getXML(element).shallowClone().toXmlString(), context);
    }
}

void ExerciseBehaviour::showCursorOver(text::FlowElement& element, Qt::CursorShape cursor,
                                       std::function<bool()> condition)
{
    // Looked up once, so the element must already have its render flow.
    RenderFlow* renderFlow = RenderFlow::of(element);
    // The condition is asked anew on each entry, while leaving resets the cursor unconditionally,
    // even if the condition has changed meanwhile.
    base::on(&element, &text::FlowElement::rolledOver, this, [renderFlow, cursor, condition] {
        if (condition())
            renderFlow->setCursor(cursor);
    });
    connect(&element, &text::FlowElement::rolledOut, renderFlow, &QQuickItem::unsetCursor);
}

} // namespace lumio
