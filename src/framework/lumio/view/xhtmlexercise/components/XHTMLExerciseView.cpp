/*
 * Shows an exercise as a set of rich-text sections and reflects answers, marks and locks in them.
 * State lives mainly in the classes of the document's nodes: a method changes classes through a
 * damage accumulator, sends icon events to the flow that renders the node, and finally has the
 * touched flows updated. The document must have arrived before answers can be selected or marked,
 * since those methods dereference the exercise. Clicks on text that no answer has claimed are
 * reported as mistakes while the exercise is unmarked.
 */
#include "framework/lumio/view/xhtmlexercise/components/XHTMLExerciseView.h"

#include "framework/lumio/view/xhtmlexercise/components/behaviours/AnswerableBehaviour.h"
#include "framework/lumio/view/xhtmlexercise/components/behaviours/ClickBehaviours.h"
#include "framework/lumio/view/xhtmlexercise/components/behaviours/DraggableBehaviour.h"
#include "framework/lumio/view/xhtmlexercise/components/behaviours/MarkableIconsBehaviour.h"
#include "framework/lumio/view/xhtmlexercise/events/ExerciseEvents.h"
#include "framework/lumio/vo/content/AnswerMap.h"
#include "framework/textLayout/RichTextSettings.h"
#include "framework/textLayout/components/AudioPlayer.h"
#include "framework/textLayout/components/behaviours/OverlayBehaviour.h"
#include "framework/textLayout/elements/InputElement.h"
#include "framework/textLayout/elements/SelectElement.h"
#include "framework/textLayout/rendering/RenderFlow.h"
#include "framework/textLayout/util/TxlUtil.h"
#include "framework/textLayout/vo/FlowElementXmlBiMap.h"
#include "platform/base/Logger.h"
#include "platform/base/Numbers.h"
#include "platform/device/Device.h"
#include "platform/ui/RemotePicture.h"
#include "platform/ui/Slot.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Tweens.h"

namespace lumio {

using namespace std::chrono_literals;
using namespace textLayout;

namespace {

const auto logger = base::Logger::of<XHTMLExerciseView>();

// Each name plus "RichText" is the name of a skin part, and each name but "header" is also the id
// of the section's node.
const QStringList SUPPORTED_SECTIONS{"header", "noscroll", "body", "readingText", "rightNoScroll"};
// These are taken off together before a new one is put on, so that a node does not keep an earlier
// mark beside its new one.
const QStringList MARKING_CLASSES{"correct", "incorrect", "neutral"};

/// Null for a node that no section shows.
text::FlowElement* elementOf(const Exercise& exercise, const xml::Node& node)
{
    return exercise.flowElementXmlBiMap()->getFlowElement(node);
}

/// Without a class, the icon goes.
void setIcon(const Exercise& exercise, const xml::Node& node, const QString& markingClass = {})
{
    // The event goes to the render flow that holds the element, so a node without an element gets
    // no icon.
    if (text::FlowElement* element = elementOf(exercise, node))
        ui::SkinnableComponent::dispatch(*RenderFlow::of(*element),
                                         MarkingOverlayEvent{element, markingClass});
}

/// The nodes that can be tapped to answer a selectable question.
xml::NodeList answerNodes(const Exercise& exercise, const Question& question)
{
    xml::NodeList nodes;
    // The cast is unchecked, so this may only be called for questions whose answers are all
    // NodeAnswers. An answer can contribute several nodes.
    for (const auto& answer : question.answers())
        std::ranges::copy(static_cast<NodeAnswer&>(*answer).getSourceNodes(exercise),
                          std::back_inserter(nodes));
    return nodes;
}

} // namespace

/// Changes the classes of any number of nodes, and lays each flow that they touch out once at the end.
/// Gathers the flows that class changes touch, so that each is recomposed once at the end.
class XHTMLExerciseView::TextFlowDamageAccumulator {
public:
    // Keeps only a reference, so the accumulator must not outlive the exercise. The methods here
    // use it as a local variable.
    explicit TextFlowDamageAccumulator(const Exercise& exercise) : m_exercise(exercise) {}

    void change(const xml::Node& node, const QStringList& removed, const QStringList& added = {})
    {
        // Removal comes first, so a class in both lists ends up set. Marking relies on this: with
        // "correct" as the new mark, all three marking classes go and "correct" comes back.
        XHTML::removeClasses(node, removed);
        XHTML::addClasses(node, added);
        // The document's classes have changed by now even if no section shows the node; only the
        // redrawing depends on an element.
        if (text::FlowElement* element = elementOf(m_exercise, node)) {
            TxlUtil::markFlowElementFormatChanged(*element);
            damageTextFlow(element->getTextFlow());
        }
    }

    void damageTextFlow(text::TextFlow* flow) { m_damagedFlows.insert(flow); }

    void updateDamagedTextFlows()
    {
        // The set is emptied before the first update, so a flow damaged during the loop would be
        // gathered for a later call and not disturb the iteration.
        for (text::TextFlow* flow : std::exchange(m_damagedFlows, {}))
            flow->update();
    }

private:
    const Exercise& m_exercise;
    QSet<text::TextFlow*> m_damagedFlows;
};

std::shared_ptr<Exercise> XHTMLExerciseView::exercise() const
{
    return std::dynamic_pointer_cast<Exercise>(xhtml());
}

void XHTMLExerciseView::updateViewFromXHTML(const std::shared_ptr<XHTML>&)
{
    const auto exercise = this->exercise();
    if (!exercise)
        return;
    addBackgroundPictures();

    // The skin may build the furniture of a section only for an exercise that has it.
    m_sections.clear();
    // The first pass lists what the exercise has and announces it, so that the skin can build
    // those parts before findNewParts looks for them. The second pass keeps only the sections
    // whose part was found.
    for (const QString& name : SUPPORTED_SECTIONS) {
        if (name == "header" ? exercise->hasHeader() : exercise->hasSection(name))
            m_sections.append(name);
    }
    emit sectionsChanged();
    findNewParts();

    for (const QString& name : std::exchange(m_sections, {})) {
        const bool isHeader = name == "header";
        auto* section = part<XHTMLRichText>(name + "RichText");
        if (!section)
            continue;

        m_sections.append(name);
        section->setBehaviours<AnswerableBehaviour, DraggableBehaviour, PopupableBehaviour,
                               EnlargeImageBehaviour, RecorderButtonBehaviour, OverlayBehaviour,
                               MarkableIconsBehaviour>();
        section->setXhtml(exercise);
        // The header is found by its element, the others by id: "readingText" becomes
        // "#readingText".
        section->setNodeId(isHeader ? "body > header" : "#" + name);
    }
    listenForIncorrectClicks(true);
    showBlurs();
    emit sectionsChanged();
}

std::optional<QString> XHTMLExerciseView::incorrectClickSection() const
{
    const auto exercise = this->exercise();
    return exercise && exercise->hasModel() ? exercise->model()->getSettingParam("incorrectClickSection")
                                            : std::nullopt;
}

void XHTMLExerciseView::listenForIncorrectClicks(bool listen)
{
    // The old connection goes first in either case, so repeated calls cannot make one click count
    // twice.
    disconnect(std::exchange(m_incorrectClicks, {}));
    const auto name = incorrectClickSection();
    // The name comes from the exercise's settings, so it is checked against the known sections
    // before a part is looked up. Without a match nothing is connected.
    auto* section =
        name && SUPPORTED_SECTIONS.contains(*name) ? part<XHTMLRichText>(*name + "RichText") : nullptr;
    if (listen && section) {
        m_incorrectClicks = base::on(section, &XHTMLRichText::clicked, this,
                                     [this, section](const RenderFlowMouseEvent& event) {
                                         onSectionClick(*section, event.position, event.isOnText);
                                     });
    }
}

void XHTMLExerciseView::showBlurs()
{
    const xml::Node section = exercise()->selectOne("#rightNoScroll");
    if (!exercise()->hasSection("rightNoScroll") || !section)
        return;
    // The blur pictures give way to a video in this section. Without the section they are left as
    // they are.
    const bool holdsVideo = static_cast<bool>(section.child("video"));
    for (const char* name : {"imgLeftBlur", "imgBottomBlur"}) {
        if (QQuickItem* blur = part(name))
            blur->setVisible(!holdsVideo);
    }
}

qreal XHTMLExerciseView::getTopGroupHeight() const
{
    const QQuickItem* header = part("headerGroup");
    const QQuickItem* fixed = part("noscrollGroup");
    const qreal headerHeight = header ? header->height() : 0;
    // The gap of 5 counts only when the fixed section takes up height: a header of 60 and a fixed
    // section of 40 give 105, and an empty fixed section gives 60.
    return fixed && fixed->height() > 0 ? headerHeight + fixed->height() + 5 : headerHeight;
}

void XHTMLExerciseView::onViewCreationComplete()
{
    device().scheduler->after(1000ms, this, [this] {
        // The parts are looked up when the second has passed, not when the wait begins, so a part
        // that appears in between is shown too.
        for (const char* name : {"bodyRichText", "readingTextRichText"}) {
            if (QQuickItem* section = part(name))
                section->setVisible(true);
        }
    });
}

void XHTMLExerciseView::addBackgroundPictures()
{
    QQuickItem* group = part("backgroundGraphics");
    if (!group)
        return;

    // The pictures were drawn to fit the text at its authored size.
    const qreal scale = stage().shared<RichTextSettings>().fontSizeOffset > 1 ? 1.04 : 1;
    for (const xml::Node& node : xhtml()->select("img.background")) {
        auto* picture = new ui::RemotePicture;
        picture->setPosition(
            QPointF(base::toInt(node.attribute("left")), base::toInt(node.attribute("top"))));
        if (node.hasAttribute("width"))
            picture->setWidth(base::toInt(node.attribute("width")));
        if (node.hasAttribute("height"))
            picture->setHeight(base::toInt(node.attribute("height")));
        // Scaling about the top left corner keeps the picture at its authored left and top.
        picture->setTransformOrigin(TopLeft);
        picture->setScale(scale);
        picture->setSource(xhtml()->resolve(node.attribute("src")));
        // The QObject parent owns the picture and deletes it with the group; the parent item is
        // what makes it visible there. Both are needed.
        picture->setParent(group);
        picture->setParentItem(group);
    }
}

void XHTMLExerciseView::onSectionClick(XHTMLRichText& section, QPointF position, bool isOnText)
{
    // The exchange stands first so that each click uses the flag up, even one that is ignored for
    // another reason. Otherwise a stale flag could swallow a later mistake.
    if (std::exchange(isClickFlowElement, false) || !isOnText || !exercise() ||
        exercise()->isExerciseMarked())
        return;
    dispatch(*this, IncorrectAnswerEvent());

    auto* icon = new ui::SkinnableComponent;
    icon->setStyleName("incorrectIcon");
    icon->setObjectName("incorrectClickIcon");
    icon->setOpacity(0);
    icon->setParent(&section);
    icon->setParentItem(&section);
    // Centres the icon on the tap: at 20 by 20, a tap at (100, 50) puts its corner at (90, 40).
    icon->setPosition(position - icon->boundingRect().center());

    ui::Tweens& tweens = stage().tweens();
    // The icon fades in for 600 ms, stays for 1400 ms and fades out for 600 ms, so it is disposed
    // of after about 2.6 seconds. The lambda copies the pointer because it runs after this method
    // has returned.
    const auto fadeOut = [&tweens, icon] {
        tweens.addTween(*icon, {{"opacity", 0}},
                        {.time = 600ms, .delay = 1400ms, .onComplete = [icon] { ui::dispose(icon); }});
    };
    tweens.addTween(*icon, {{"opacity", 1}}, {.time = 600ms, .onComplete = fadeOut});
}

void XHTMLExerciseView::setCourseCaption(const QString& caption)
{
    base::assign(this, m_courseCaption, caption, &XHTMLExerciseView::courseCaptionChanged);
}

void XHTMLExerciseView::selectAnswerMap(const Question& question, const AnswerMap& answers)
{
    TextFlowDamageAccumulator damage(*exercise());
    select(question, answers, damage);
    damage.updateDamagedTextFlows();
}

void XHTMLExerciseView::selectAndMarkAnswerMap(const Question& question, const AnswerMap& answers)
{
    // Selecting and marking share one accumulator, so a flow touched by both is updated once.
    TextFlowDamageAccumulator damage(*exercise());
    select(question, answers, damage);
    mark(question, answers, false, damage);
    damage.updateDamagedTextFlows();
}

void XHTMLExerciseView::stopAllAudio()
{
    textLayout::AudioPlayer::stopAllAudio(stage());
}

QMetaObject::Connection XHTMLExerciseView::getQuestionFeedback(const QObject* context,
                                                               std::function<void(bool)> receiver)
{
    // Qt drops the connection when the context object is destroyed, so the receiver may use what
    // lives as long as that object.
    return connect(this, &XHTMLExerciseView::gotQuestionFeedback, context,
                   [receiver = std::move(receiver)](bool isAvailable) {
                       base::guarded([&] { receiver(isAvailable); });
                   });
}

void XHTMLExerciseView::select(const Question& question, const AnswerMap& answers,
                               TextFlowDamageAccumulator& damage)
{
    if (!question.isSelectable())
        return;
    // All candidates lose the class before the chosen one gets it, so an earlier choice does not
    // stay selected. With an empty map this alone clears the question.
    for (const xml::Node& node : answerNodes(*exercise(), question))
        damage.change(node, {Answer::SELECTED});
    // Only the first key is selected, even if the map holds more.
    if (!answers.isEmpty())
        damage.change(answers.keys().front(), {}, {Answer::SELECTED});
}

void XHTMLExerciseView::markAnswerMap(const Question& question, const AnswerMap& answers, bool showing)
{
    TextFlowDamageAccumulator damage(*exercise());
    mark(question, answers, showing, damage);
    damage.updateDamagedTextFlows();
}

void XHTMLExerciseView::mark(const Question& question, const AnswerMap& answers, bool showing,
                             TextFlowDamageAccumulator& damage)
{
    const Exercise& exercise = *this->exercise();
    // Where only one answer can hold, the mark of an earlier choice has to go from the other nodes
    // too. An empty map leaves the existing marks alone.
    if (question.isMutuallyExclusive() && !answers.isEmpty()) {
        for (const xml::Node& node : answerNodes(exercise, question)) {
            setIcon(exercise, node);
            damage.change(node, MARKING_CLASSES);
        }
    }

    for (const xml::Node& key : answers.keys()) {
        const Answer& answer = *answers.get(key);
        showInControl(key, answer, showing);
        // The flag is only raised here, so one shown answer with feedback is enough and later
        // answers without any do not lower it.
        if (showing && answer.hasFeedback())
            base::assign(this, m_atLeastOneSelectedAnswerHasFeedback, true,
                         &XHTMLExerciseView::atLeastOneSelectedAnswerHasFeedbackChanged);

        // A shown answer has its tick only where the learner had chosen it.
        const QString markingClass = answer.markingClass();
        const bool hasIcon =
            !showing || (XHTML::hasClass(key, Answer::SELECTED) && markingClass == Answer::CORRECT);
        setIcon(exercise, key, hasIcon ? markingClass : QString());
        // The class is set even where the icon is withheld, so a correct answer that the learner
        // missed is still styled as correct.
        damage.change(key, MARKING_CLASSES, {markingClass});
        // A spotted target is disabled as soon as it is marked, while the question's other targets
        // are left as they were.
        if (question.type() == Question::TARGET_SPOTTING_QUESTION)
            damage.change(key, {}, {"disabled"});
    }
}

void XHTMLExerciseView::showInControl(const xml::Node& key, const Answer& answer, bool showing)
{
    // An answer that is not a TextAnswer must be a NodeAnswer, since the second cast is unchecked.
    // Typed answers have no source nodes.
    const auto* typed = dynamic_cast<const TextAnswer*>(&answer);
    const xml::NodeList sources =
        typed ? xml::NodeList() : static_cast<const NodeAnswer&>(answer).getSourceNodes(*exercise());
    text::FlowElement* element = elementOf(*exercise(), key);

    if (auto* gap = qobject_cast<InputElement*>(element)) {
        // Typed text is written to the gap in either mode, but a dragged answer is dropped in only
        // when the correct answers are being shown.
        if (typed)
            gap->setValue(typed->value());
        else if (showing && !sources.empty())
            gap->dragDrop({sources.front().text().simplified(), sources.front(),
                           elementOf(*exercise(), sources.front())});
    } else if (auto* dropDown = qobject_cast<SelectElement*>(element)) {
        // A typed answer has no sources either, so it also ends in the log and leaves the
        // drop-down's selection unchanged.
        if (sources.empty())
            logger.error("Unable to find a correct answer for dropdown {0}", key.attribute("id"));
        else
            dropDown->setSelectedItem(sources.front());
    }
}

void XHTMLExerciseView::setExerciseMarked(bool marked)
{
    const Exercise& exercise = *this->exercise();
    xml::NodeList nodes = exercise.hasModel() ? exercise.model()->getAllSourceNodes() : xml::NodeList();
    // Draggable nodes are added because they need locking as well. A node found both ways is
    // simply handled twice, with the same result.
    std::ranges::copy(exercise.select("*[draggable=true]"), std::back_inserter(nodes));

    TextFlowDamageAccumulator damage(exercise);
    for (const xml::Node& node : nodes) {
        text::FlowElement* element = elementOf(exercise, node);
        if (!element) {
            // An option is shown by its drop-down.
            if (!node.hasName("option"))
                logger.error("Cannot find flow element for {0}", node.toXmlString());
            continue;
        }

        if (!marked) {
            // A new try clears the marks and the lock together.
            damage.change(node, MARKING_CLASSES + QStringList("disabled"));
            setIcon(exercise, node);
        }
        // This has to follow the removal above: a node with the class "used" is disabled again
        // even when the exercise is unlocked, while others become available.
        if (marked || XHTML::hasClass(node, "used"))
            damage.change(node, {}, {"disabled"});
        // Input controls follow the marked state alone, whatever the classes of their node.
        if (auto* control = qobject_cast<TextComponentElement*>(element))
            control->setEnabled(!marked);
    }

    if (const auto section = incorrectClickSection()) {
        logger.info(marked ? "remove incorrect click event for section {0}"
                           : "add back incorrect click event for section {0}",
                    *section);
        // Clicks stop counting as mistakes once the exercise is marked, and count again on a new
        // try.
        listenForIncorrectClicks(!marked);
    }
    damage.updateDamagedTextFlows();
}

void XHTMLExerciseView::modifyMarkingClass(const Question& /*question*/, const AnswerMap& selected,
                                           const AnswerMap& markable, bool apply)
{
    if (!apply)
        return;
    for (const xml::Node& key : selected.keys()) {
        const auto counted = markable.get(key);
        // The icon goes if the answer is not among those that counted, or if it counted as
        // incorrect while the selected answer carries another mark. A selected "correct" whose
        // counted answer is "incorrect" thus loses its tick. The node's marking class stays.
        if (!counted || (counted->markingClass() == Answer::INCORRECT &&
                         selected.get(key)->markingClass() != Answer::INCORRECT))
            setIcon(*exercise(), key);
    }
}

} // namespace lumio
