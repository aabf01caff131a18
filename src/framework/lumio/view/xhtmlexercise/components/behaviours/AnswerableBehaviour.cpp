#include "framework/lumio/view/xhtmlexercise/components/behaviours/AnswerableBehaviour.h"

#include "framework/lumio/view/xhtmlexercise/events/ExerciseEvents.h"
#include "framework/textLayout/elements/InputElement.h"
#include "framework/textLayout/elements/SelectElement.h"
#include "framework/textLayout/rendering/RenderFlow.h"
#include "framework/textLayout/util/TxlUtil.h"
#include "platform/base/Logger.h"
#include "platform/ui/Stage.h"

#include <algorithm>

namespace lumio {

using namespace textLayout;

namespace {

const auto logger = base::Logger::of<AnswerableBehaviour>();

bool isLocked(const xml::Node& node)
{
    return XHTML::hasClass(node, "disabled");
}

bool startsWithFeedback(const Question& question)
{
    return !question.answers().empty() && question.answers().front()->hasFeedback();
}

/// The first wins among texts of equal length, and `longest` comes before them all.
QString getLongestAnswerValue(const Question& question, QString longest = {})
{
    for (const auto& answer : question.answers()) {
        if (const auto* typed = dynamic_cast<TextAnswer*>(answer.get());
            typed && typed->value().size() > longest.size())
            longest = typed->value();
    }
    return longest;
}

} // namespace

void AnswerableBehaviour::bind()
{
    if (!exercise().hasModel())
        return;

    for (const auto& question : exercise().model()->questions())
        onQuestionImportComplete(question);
}

void AnswerableBehaviour::onQuestionImportComplete(const std::shared_ptr<Question>& question)
{
    const QString type = question->type();
    const bool hasGaps = type == Question::GAP_FILL_QUESTION || type == Question::DRAG_QUESTION ||
                         type == Question::ERROR_CORRECTION_QUESTION;
    if (question->isSelectable()) {
        bindClickableAnswers(question);
    } else if (hasGaps || type == Question::DROP_DOWN_QUESTION) {
        for (const xml::Node& node : question->getSourceNodes(exercise())) {
            text::FlowElement* element = elementOf(node);
            if (auto* gap = qobject_cast<InputElement*>(element); gap && hasGaps)
                bindGap({question, node}, *gap);
            else if (auto* dropDown = qobject_cast<SelectElement*>(element); dropDown && !hasGaps)
                bindDropDown({question, node}, *dropDown);
        }
    } else {
        logger.error("Unknown question type: {0}", type);
    }
}

void AnswerableBehaviour::bindClickableAnswers(const std::shared_ptr<Question>& question)
{
    for (const auto& answer : question->answers()) {
        for (const xml::Node& node : static_cast<NodeAnswer&>(*answer).getSourceNodes(exercise())) {
            text::FlowElement* element = elementOf(node);
            if (!element || element->hasClickListener())
                continue;
            if (element->isInline()) {
                logger.debug("Adding click listener to {0} - {1}", static_cast<NodeAnswer&>(*answer).source(),
                             node.attribute("id"));
            }
            onClick(
                *element,
                [=, this] {
                    dispatch(SectionEvent{question, answer, node, getElementBounds(*element)});
                },
                QString(" [question: %1, answer %2]").arg(question->type(), answer->toXMLString()));
            showCursorOver(*element, Qt::PointingHandCursor,
                           [answer] { return answer->markingClass() == Answer::NEUTRAL; });
        }
    }
}

void AnswerableBehaviour::bindGap(const Slot& slot, InputElement& gap)
{
    gap.reserve(getLongestAnswerValue(*slot.question));
    base::on(&gap, &InputElement::focusOut, this, [this, slot, &gap] { onAnswerSubmitted(slot, gap); });
    base::on(&gap, &InputElement::emptied, this, [this, &gap] { dispatch(MarkingOverlayEvent{&gap}); });
    onClick(gap, [this, slot, &gap] { onAnswerClicked(slot, gap); });
    showCursorOver(gap, Qt::PointingHandCursor, [this, slot] {
        return startsWithFeedback(*slot.question) && exercise().isExerciseMarked();
    });

    if (slot.question->type() == Question::ERROR_CORRECTION_QUESTION)
        bindErrorCorrection(slot, gap);
}

/// The gap passes for ordinary text until it is tapped.
void AnswerableBehaviour::bindErrorCorrection(const Slot& slot, InputElement& gap)
{
    gap.setHideChrome(true);
    onClick(
        gap, [slot, &gap] { onErrorCorrectionTextClick(slot, gap); },
        QString(" [question: %1]").arg(slot.question->type()));
}

void AnswerableBehaviour::onErrorCorrectionTextClick(const Slot& slot, InputElement& gap)
{
    logger.info("Click detected on an error detection question");
    if (!gap.hideChrome() || isLocked(slot.node))
        return;
    gap.setHideChrome(false);
    gap.reserve(getLongestAnswerValue(*slot.question, slot.node.attribute("value")));
    TxlUtil::markFlowElementFormatChanged(gap, true);
    // The tap that opened the word is the one that starts the correction.
    gap.edit();
}

void AnswerableBehaviour::bindDropDown(const Slot& slot, SelectElement& dropDown)
{
    base::on(&dropDown, &SelectElement::change, this,
             [this, slot, &dropDown] { submitDropDown(slot, dropDown); });
    onClick(dropDown, [this, slot, &dropDown] {
        if (isLocked(slot.node))
            submitDropDown(slot, dropDown);
    });
    showCursorOver(dropDown, Qt::PointingHandCursor, [slot] { return startsWithFeedback(*slot.question); });
}

/// An open gap is sent when it loses its focus, not when it is tapped.
void AnswerableBehaviour::onAnswerClicked(const Slot& slot, InputElement& gap)
{
    if (container().stage().isCtrlDown())
        dispatch(HintEvent{slot.question});
    else if (isLocked(slot.node))
        onAnswerSubmitted(slot, gap);
}

void AnswerableBehaviour::onAnswerSubmitted(const Slot& slot, InputElement& gap)
{
    SectionEvent event{slot.question, {}, slot.node, getElementBounds(gap)};
    if (const DraggedItem& item = gap.droppedItem(); item.node) {
        const auto answer = answerFor(*slot.question, item.node);
        event.answerOrString = answer ? answer : slot.question->createUnmatchedAnswer(item.node);
        if (!exercise().isSettingOn("allowMultipleDrags"))
            lockLater(item);
    } else if (!gap.enteredValue().isEmpty()) {
        event.answerOrString = gap.enteredValue();
    }
    dispatch(event);
}

/// Not at once, because the gap that the word came from has yet to release it.
void AnswerableBehaviour::lockLater(const DraggedItem& item)
{
    const auto lock = [item] {
        if (item.flowElement) {
            XHTML::addClasses(item.node, {"disabled", "used"});
            TxlUtil::markFlowElementFormatChanged(*item.flowElement, true);
        }
    };
    QMetaObject::invokeMethod(
        this, [lock] { base::guarded(lock); }, Qt::QueuedConnection);
}

void AnswerableBehaviour::submitDropDown(const Slot& slot, SelectElement& dropDown)
{
    const xml::Node option = dropDown.selectedItem();
    if (!option)
        return;
    if (const auto answer = answerFor(*slot.question, option))
        dispatch(SectionEvent{slot.question, answer, slot.node, getElementBounds(dropDown)});
    else
        logger.error("Unable to find a matching answer for option {0}", option.toXmlString());
}

std::shared_ptr<Answer> AnswerableBehaviour::answerFor(const Question& question, const xml::Node& node) const
{
    for (const auto& answer : question.answers()) {
        const auto* named = dynamic_cast<NodeAnswer*>(answer.get());
        if (named && std::ranges::count(named->getSourceNodes(exercise()), node) > 0)
            return answer;
    }
    return nullptr;
}

AnswerPlace AnswerableBehaviour::getElementBounds(const text::FlowElement& element) const
{
    AnswerPlace place{TxlUtil::getFlowElementBounds(element), &container()};
    if (place.bounds)
        place.bounds = RenderFlow::of(element)->mapRectToItem(&container(), *place.bounds);
    return place;
}

} // namespace lumio
