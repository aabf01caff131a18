/*
 * Reads an exercise's answers from their live XML: `create` picks the class from the enclosing
 * question, and score and marking class are worked out from the attributes on each call, so
 * `setCorrect` takes effect at once. Node answers look their source nodes up in the exercise each
 * time.
 */
#include "framework/lumio/vo/content/Answer.h"

#include "framework/lumio/vo/content/Exercise.h"
#include "platform/base/Error.h"
#include "platform/base/Numbers.h"

namespace lumio {

std::shared_ptr<Answer> Answer::create(const xml::Node& xml)
{
    // The element name of the parent decides, so the answer must already sit inside its question.
    const QString type = xml.parent().localName();
    if (type == Question::GAP_FILL_QUESTION || type == Question::ERROR_CORRECTION_QUESTION)
        return std::make_shared<TextAnswer>(xml);
    if (type == Question::DRAG_QUESTION || type == Question::DROP_DOWN_QUESTION ||
        type == Question::MULTIPLE_CHOICE_QUESTION || type == Question::TARGET_SPOTTING_QUESTION)
        return std::make_shared<NodeAnswer>(xml);
    throw base::Error("Unknown question type " + type);
}

Answer::Answer(const xml::Node& xml) : m_xml(xml)
{
    if (const xml::Node feedback = xml.child("feedback"))
        m_feedback.emplace(feedback, this);
    if (const xml::Node feedback = xml.child("smallFeedback"))
        m_smallFeedback.emplace(feedback, this);
}

int Answer::score() const
{
    // An explicit score outranks `correct`: score="2" with correct="false" still marks as correct.
    if (m_xml.hasAttribute("score"))
        return base::toInt(m_xml.attribute("score"));
    return m_xml.attribute("correct") == "true" ? 1 : 0;
}

QString Answer::markingClass() const
{
    if (score() > 0)
        return CORRECT;
    // Neutral needs a score of exactly 0; a negative score is incorrect even when `correct` says
    // "neutral".
    return score() == 0 && m_xml.attribute("correct") == "neutral" ? NEUTRAL : INCORRECT;
}

void Answer::setCorrect(bool correct)
{
    m_xml.setAttribute("correct", correct ? "true" : "false");
}

std::shared_ptr<Feedback> Answer::share(std::optional<Feedback>& feedback)
{
    // The pointer aims at the member but shares ownership of the whole answer, so the feedback's
    // back pointer stays valid while it is held.
    return feedback ? std::shared_ptr<Feedback>(shared_from_this(), &*feedback) : nullptr;
}

xml::NodeList NodeAnswer::getSourceNodes(const Exercise& exercise) const
{
    return Model::sourceToNodes(exercise, source());
}

QString NodeAnswer::toReadableString(const Exercise& exercise) const
{
    const xml::NodeList nodes = getSourceNodes(exercise);
    if (nodes.empty())
        return {};
    return isReadableMarkup(exercise) ? nodes.front().toXmlString() : nodes.front().text();
}

bool NodeAnswer::isReadableMarkup(const Exercise& exercise) const
{
    const xml::NodeList nodes = getSourceNodes(exercise);
    // Tests the same first node that `toReadableString` uses, so the flag and the text agree.
    return !nodes.empty() && !nodes.front().elements().empty();
}

} // namespace lumio
