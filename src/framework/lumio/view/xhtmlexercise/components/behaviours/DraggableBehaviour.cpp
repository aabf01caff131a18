/*
 * Lets the draggable words of a section be picked up. bind() puts the cursor and the press handler
 * on the leaf inside a floating box, and a press starts a drag that carries the word's text, its
 * node and the box.
 */
#include "framework/lumio/view/xhtmlexercise/components/behaviours/DraggableBehaviour.h"

#include "framework/textLayout/elements/InputElement.h"
#include "framework/textLayout/rendering/RenderFlow.h"
#include "platform/base/Logger.h"
#include "platform/ui/Drag.h"

namespace lumio {

using namespace textLayout;

namespace {

const auto logger = base::Logger::of<DraggableBehaviour>();

} // namespace

void DraggableBehaviour::bind()
{
    for (const xml::Node& node : exercise().select("*[draggable=true]")) {
        text::FlowElement* element = elementOf(node);
        if (!element)
            continue;

        auto* box = qobject_cast<FloatableTextFlow*>(element);
        text::FlowElement* grip = box ? box->getFirstLeaf() : element;
        if (!grip || !grip->isInline()) {
            logger.error("draggable='true' is only valid on leaf elements - {0}", node.toXmlString());
            continue;
        }
        showCursorOver(*grip, Qt::OpenHandCursor, [this, node] { return canDrag(node); });
        if (box) {
            base::on(grip, &text::FlowElement::pressed, this, [this, node, box](QPointF scenePosition) {
                onFlowElementMouseMove(node, *box, scenePosition);
            });
        }
    }
}

// Asked afresh at each hover and press, so a word that gets "disabled" after being dropped on a
// gap, or a marked exercise, stops dragging without any rebinding.
bool DraggableBehaviour::canDrag(const xml::Node& node) const
{
    return !XHTML::hasClass(node, "disabled") && !exercise().isExerciseMarked();
}

void DraggableBehaviour::onFlowElementMouseMove(const xml::Node& node, FloatableTextFlow& box,
                                                QPointF scenePosition)
{
    // The cursor's condition does not hold back the press, so it is tested again here.
    if (!canDrag(node))
        return;

    // The blanks make room for the tick.
    const auto* word = qobject_cast<text::SpanElement*>(box.getFirstLeaf());
    // "cat" is carried as 7 characters, 3 and 4 blanks; a first leaf that is not a span gives the
    // blanks alone.
    const DraggedItem item{(word ? word->text() : QString()) + "    ", node, &box};
    text::FlowItem& source = *box.container();
    ui::Drag::start(source, scenePosition, source.snapshot(source.boundingRect()), item);
}

} // namespace lumio
