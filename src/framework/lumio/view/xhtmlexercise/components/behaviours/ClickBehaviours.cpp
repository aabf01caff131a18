/*
 * Three behaviours that make elements of a section tappable and answer a tap with an event; none
 * of them opens a window itself. Each bind() finds its nodes in the exercise, looks up their
 * elements in this section and builds what the handler will dispatch, so a tap only sends what was
 * prepared.
 */
#include "framework/lumio/view/xhtmlexercise/components/behaviours/ClickBehaviours.h"

#include "framework/lumio/view/xhtmlexercise/events/ExerciseEvents.h"
#include "framework/textLayout/elements/FloatableTextFlow.h"
#include "platform/base/Logger.h"
#include "platform/base/Numbers.h"

namespace lumio {

namespace {

const auto logger = base::Logger::of<RecorderButtonBehaviour>();

} // namespace

void PopupableBehaviour::bind()
{
    if (!exercise().hasModel())
        return;

    for (const xml::Node& popup : exercise().model()->popups()) {
        // The clone is renamed and given a title, which leaves the model's own node as it was.
        const xml::Node description = popup.shallowClone();
        description.setName("feedback");
        // A blank keeps the window from titling itself as feedback.
        if (!popup.hasAttribute("title"))
            description.setAttribute("title", " ");

        // One event serves all the nodes that the pop-up names; each handler keeps its own copy.
        const FeedbackEvent event{std::make_shared<Feedback>(description)};
        for (const xml::Node& node : Model::sourceToNodes(exercise(), popup.attribute("click"))) {
            if (text::FlowElement* element = elementOf(node))
                onClick(*element, [this, event] { dispatch(event); });
        }
    }
}

void EnlargeImageBehaviour::bind()
{
    for (const xml::Node& node : exercise().xml().descendants("img")) {
        text::FlowElement* element = elementOf(node);
        if (!element || !node.hasAttribute("largeWidth") || !node.hasAttribute("largeHeight"))
            continue;
        // The size is twice what the attributes say: a largeWidth of 300 gives 600.
        const ImageEvent event{{exercise().resolve(node.attribute("src")),
                                2 * base::toNumber(node.attribute("largeWidth")),
                                2 * base::toNumber(node.attribute("largeHeight"))}};
        onClick(*element, [this, event] { dispatch(event); });
    }
}

void RecorderButtonBehaviour::bind()
{
    for (const xml::Node& node : exercise().select(".recorder-button")) {
        text::FlowElement* element = elementOf(node);
        // For a box, the tap is bound to its first leaf, which may be null and then counts as not
        // shown.
        if (qobject_cast<textLayout::FloatableTextFlow*>(element))
            element = element->getFirstLeaf();
        // A button that belongs to another section is passed over silently; only one of this
        // section is an error.
        if (element)
            onClick(*element, [this] { dispatch(RecorderEvent{RecorderEvent::SHOW, {}, true}); });
        else if (isInSection(node))
            logger.error("Unable to bind a recorder button to {0}, which is not shown",
                         node.shallowClone().toXmlString());
    }
}

} // namespace lumio
