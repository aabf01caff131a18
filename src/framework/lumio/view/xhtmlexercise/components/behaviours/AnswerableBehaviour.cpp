/*
 * Gives the elements of each question their handlers when bind() runs, and reports what the user
 * does to them as events on the section's rich text. bind() picks one manager per question; the
 * manager looks up the element of each node, skips those it does not find, and connects handlers
 * that hold copies of the question and node. A later tap, loss of focus or choice then runs such a
 * handler, which finds the answer, measures the element and dispatches a SectionEvent. The
 * managers keep no record of what was answered: locks are read from the "disabled" class on the
 * nodes.
 */
#include "framework/lumio/view/xhtmlexercise/components/behaviours/AnswerableBehaviour.h"

#include "framework/lumio/view/xhtmlexercise/events/ExerciseEvents.h"
#include "framework/textLayout/elements/InputElement.h"
#include "framework/textLayout/elements/SelectElement.h"
#include "framework/textLayout/rendering/RenderFlow.h"
#include "framework/textLayout/util/TxlUtil.h"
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

// Only the first answer counts: a question whose second answer alone has feedback gives false, as
// does one with no answers.
bool startsWithFeedback(const Question& question)
{
    return !question.answers().empty() && question.answers().front()->hasFeedback();
}

} // namespace

AnswerableBehaviour::AnswerableBehaviour(XHTMLRichText& container) : ExerciseBehaviour(container) {}

void AnswerableBehaviour::bind()
{
    if (!exercise().hasModel())
        return;

    for (const auto& question : exercise().model()->questions()) {
        const QString type = question->type();
        IAnswerManager* manager = nullptr;
        // Selectability is asked before the type, so a selectable question goes to the clickable
        // manager whatever its type says.
        if (question->isSelectable())
            manager = &m_clickableAnswerManager;
        else if (type == Question::GAP_FILL_QUESTION || type == Question::DRAG_QUESTION)
            manager = &m_inputAnswerManager;
        else if (type == Question::ERROR_CORRECTION_QUESTION)
            manager = &m_errorCorrectionAnswerManager;
        else if (type == Question::DROP_DOWN_QUESTION)
            manager = &m_dropDownAnswerManager;

        // A type that no branch matches leaves the pointer null; it is logged and the remaining
        // questions are still bound.
        if (manager)
            manager->onQuestionImportComplete(exercise(), question);
        else
            logger.error("Unknown question type: {0}", type);
    }
}

// The base of the managers

AnswerManager::AnswerManager(AnswerableBehaviour& behaviour, const QString& name)
    : m_behaviour(behaviour), m_log("AnswerableBehaviour." + name)
{
}

// Lengths are compared strictly, so with "cat" passed in and the answers "dog" and "horse", "dog"
// (3) changes nothing and "horse" (5) is returned.
QString AnswerManager::getLongestAnswerValue(const Question& question, QString longest)
{
    for (const auto& answer : question.answers()) {
        if (const auto* typed = dynamic_cast<TextAnswer*>(answer.get());
            typed && typed->value().size() > longest.size())
            longest = typed->value();
    }
    return longest;
}

AnswerPlace AnswerManager::getElementBounds(const text::FlowElement& element) const
{
    XHTMLRichText& container = m_behaviour.container();
    AnswerPlace place{TxlUtil::getFlowElementBounds(element), &container};
    // The bounds come in the coordinates of the flow that renders the element, so they are mapped
    // to the container, which the place names as their item.
    if (place.bounds)
        place.bounds = RenderFlow::of(element)->mapRectToItem(&container, *place.bounds);
    return place;
}

std::shared_ptr<Answer> AnswerManager::answerFor(const Question& question, const xml::Node& node) const
{
    for (const auto& answer : question.answers()) {
        const auto* named = dynamic_cast<NodeAnswer*>(answer.get());
        if (named && std::ranges::count(named->getSourceNodes(exercise()), node) > 0)
            return answer;
    }
    return nullptr;
}

const Exercise& AnswerManager::exercise() const
{
    return m_behaviour.exercise();
}

text::FlowElement* AnswerManager::elementOf(const xml::Node& node) const
{
    return m_behaviour.elementOf(node);
}

void AnswerManager::onClick(text::FlowElement& element, std::function<void()> handler, const QString& context)
{
    m_behaviour.onClick(element, std::move(handler), context);
}

void AnswerManager::showCursorOver(text::FlowElement& element, std::function<bool()> condition)
{
    m_behaviour.showCursorOver(element, Qt::PointingHandCursor, std::move(condition));
}

// The body is visible in this source file alone, so a manager defined in another one could not use
// it without an explicit instantiation here.
template <class Event>
void AnswerManager::dispatch(const Event& event) const
{
    m_behaviour.dispatch(event);
}

bool AnswerManager::isCtrlDown() const
{
    return m_behaviour.container().stage().isCtrlDown();
}

QObject* AnswerManager::owner() const
{
    return &m_behaviour;
}

// Multiple choice and target spotting

ClickableAnswerManager::ClickableAnswerManager(AnswerableBehaviour& behaviour)
    : AnswerManager(behaviour, "ClickableAnswerManager")
{
}

void ClickableAnswerManager::onQuestionImportComplete(const Exercise& exercise,
                                                      const std::shared_ptr<Question>& question)
{
    for (const auto& answer : question->answers()) {
        // The cast is unchecked: it relies on the answers of a selectable question being
        // NodeAnswers.
        for (const xml::Node& node : static_cast<NodeAnswer&>(*answer).getSourceNodes(exercise)) {
            text::FlowElement* element = elementOf(node);
            // An element that already has a click listener keeps it and gets neither a second
            // handler nor a cursor from here.
            if (!element || element->hasClickListener())
                continue;
            if (element->isInline()) {
                m_log.debug("Adding click listener to {0} - {1}", static_cast<NodeAnswer&>(*answer).source(),
                            node.attribute("id"));
            }
            onClick(
                *element,
                [=, this] {
                    // The bounds are measured at the tap and not when binding, since the layout
                    // may have changed in between.
                    dispatch(SectionEvent{question, answer, node, getElementBounds(*element)});
                },
                QString(" [question: %1, answer %2]").arg(question->type(), answer->toXMLString()));
            // The hand goes once the answer is marked, but the click handler stays, so a marked
            // answer can still be tapped.
            showCursorOver(*element, [answer] { return answer->markingClass() == Answer::NEUTRAL; });
        }
    }
}

// Gaps to type in and to drop words on

InputAnswerManager::InputAnswerManager(AnswerableBehaviour& behaviour, const QString& name)
    : AnswerManager(behaviour, name)
{
}

void InputAnswerManager::onQuestionImportComplete(const Exercise& exercise,
                                                  const std::shared_ptr<Question>& question)
{
    for (const xml::Node& node : question->getSourceNodes(exercise)) {
        if (auto* gap = qobject_cast<InputElement*>(elementOf(node)))
            bindGap({question, node}, *gap);
    }
}

void InputAnswerManager::bindGap(const Slot& slot, InputElement& gap)
{
    // Space is reserved for the longest typed answer of the question, and for none if its answers
    // are all nodes.
    gap.reserve(getLongestAnswerValue(*slot.question));
    base::on(&gap, &InputElement::focusOut, owner(), [this, slot, &gap] { onAnswerSubmitted(slot, gap); });
    base::on(&gap, &InputElement::emptied, owner(), [this, &gap] { dispatch(MarkingOverlayEvent{&gap}); });
    onClick(gap, [this, slot, &gap] { onAnswerClicked(slot, gap); });
    // Feedback can be asked for again only after marking, so until then a gap shows no hand.
    showCursorOver(
        gap, [this, slot] { return startsWithFeedback(*slot.question) && exercise().isExerciseMarked(); });
}

/// An open gap is sent when it loses its focus, not when it is tapped.
void InputAnswerManager::onAnswerClicked(const Slot& slot, InputElement& gap)
{
    // Ctrl is tested first, so with it held even a locked gap asks for a hint and is not sent
    // again.
    if (isCtrlDown())
        dispatch(HintEvent{slot.question});
    else if (isLocked(slot.node))
        onAnswerSubmitted(slot, gap);
}

void InputAnswerManager::onAnswerSubmitted(const Slot& slot, InputElement& gap)
{
    SectionEvent event{slot.question, {}, slot.node, getElementBounds(gap)};
    // A dropped word takes precedence over typed text. With neither, the event still goes out with
    // no answer in it, which is how an emptied gap is reported.
    if (const DraggedItem& item = gap.droppedItem(); item.node) {
        const auto answer = answerFor(*slot.question, item.node);
        // A word that no answer names is still sent, wrapped as an unmatched answer, so that the
        // drop is not lost.
        event.answerOrString = answer ? answer : slot.question->createUnmatchedAnswer(item.node);
        if (!exercise().isSettingOn("allowMultipleDrags"))
            lockLater(item);
    } else if (!gap.enteredValue().isEmpty()) {
        event.answerOrString = gap.enteredValue();
    }
    dispatch(event);
}

/// Not at once, because the gap that the word came from has yet to release it.
void InputAnswerManager::lockLater(const DraggedItem& item)
{
    // The item is captured by copy, because the gap may hold another one, or none, by the time
    // this runs. The element is therefore tested then and not now.
    const auto lock = [item] {
        if (item.flowElement) {
            XHTML::addClasses(item.node, {"disabled", "used"});
            TxlUtil::markFlowElementFormatChanged(*item.flowElement, true);
        }
    };
    // The queued call waits for the event loop, and with the behaviour as its context it is
    // dropped if the behaviour is destroyed first.
    QMetaObject::invokeMethod(
        owner(), [lock] { base::guarded(lock); }, Qt::QueuedConnection);
}

// Wrong words to correct

ErrorCorrectionAnswerManager::ErrorCorrectionAnswerManager(AnswerableBehaviour& behaviour)
    : InputAnswerManager(behaviour, "ErrorCorrectionAnswerManager")
{
}

/// The gap passes for ordinary text until it is tapped.
void ErrorCorrectionAnswerManager::bindGap(const Slot& slot, InputElement& gap)
{
    InputAnswerManager::bindGap(slot, gap);
    // This flag is also the state of the word: true means not yet opened, and the click handler
    // relies on it.
    gap.setHideChrome(true);
    onClick(
        gap, [this, slot, &gap] { onErrorCorrectionTextClick(slot, gap); },
        QString(" [question: %1]").arg(slot.question->type()));
}

void ErrorCorrectionAnswerManager::onErrorCorrectionTextClick(const Slot& slot, InputElement& gap) const
{
    m_log.info("Click detected on an error detection question");
    // Once opened, the word has its chrome, so later taps end here and do not restart the
    // correction. A locked word stays closed.
    if (!gap.hideChrome() || isLocked(slot.node))
        return;
    gap.setHideChrome(false);
    // The wrong word takes part this time, as the gap must hold it too: "goed" against the answer
    // "went" stays at 4 characters, against "walked" it grows to 6.
    gap.reserve(getLongestAnswerValue(*slot.question, slot.node.attribute("value")));
    TxlUtil::markFlowElementFormatChanged(gap, true);
    // The tap that opened the word is the one that starts the correction.
    gap.edit();
}

// Drop-downs

DropDownAnswerManager::DropDownAnswerManager(AnswerableBehaviour& behaviour)
    : AnswerManager(behaviour, "DropDownAnswerManager")
{
}

void DropDownAnswerManager::onQuestionImportComplete(const Exercise& exercise,
                                                     const std::shared_ptr<Question>& question)
{
    for (const xml::Node& node : question->getSourceNodes(exercise)) {
        auto* dropDown = qobject_cast<SelectElement*>(elementOf(node));
        if (!dropDown)
            continue;
        base::on(dropDown, &SelectElement::change, owner(),
                 [this, question, node, dropDown] { submit(question, node, *dropDown); });
        // A tap on an open drop-down sends nothing, since its change signal does that; on a locked
        // one it sends the current choice again.
        onClick(*dropDown, [this, question, node, dropDown] {
            if (isLocked(node))
                submit(question, node, *dropDown);
        });
        // Unlike a gap, this does not wait for the exercise to be marked.
        showCursorOver(*dropDown, [question] { return startsWithFeedback(*question); });
    }
}

void DropDownAnswerManager::submit(const std::shared_ptr<Question>& question, const xml::Node& node,
                                   SelectElement& dropDown)
{
    const xml::Node option = dropDown.selectedItem();
    // With no option chosen there is nothing to send, so a locked but unanswered drop-down stays
    // silent.
    if (!option)
        return;
    // The answer is looked up by the chosen option, while the event carries the node of the
    // drop-down itself. An option without an answer is only logged, where a gap would send an
    // unmatched one.
    if (const auto answer = answerFor(*question, option))
        dispatch(SectionEvent{question, answer, node, getElementBounds(dropDown)});
    else
        m_log.error("Unable to find a matching answer for option {0}", option.toXmlString());
}

} // namespace lumio
