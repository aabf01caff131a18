/*
 * Reads a question's answers and hint when it is constructed, and its type, source and unmatched
 * feedback from the element whenever they are asked for. It also works out the best possible score
 * and makes answers for input that matches none of its own. Those answers wrap new elements that
 * are never added to `m_answers` or to the question's element.
 */
#include "framework/lumio/vo/content/Question.h"

#include "framework/lumio/vo/content/Exercise.h"
#include "platform/base/Numbers.h"

#include <QUuid>

#include <algorithm>
#include <numeric>

namespace lumio {

std::shared_ptr<Question> Question::create(const xml::Node& xml, const Exercise& exercise)
{
    return std::make_shared<Question>(xml, exercise);
}

Question::Question(const xml::Node& xml, const Exercise& exercise) : m_xml(xml), m_document(exercise.xml())
{
    for (const xml::Node& answer : xml.elements("answer"))
        m_answers.push_back(Answer::create(answer));
    if (const xml::Node hint = xml.child("hint"))
        m_hint.emplace(hint);
}

xml::NodeList Question::getSourceNodes(const Exercise& exercise) const
{
    return Model::sourceToNodes(exercise, source());
}

std::optional<QString> Question::unmatchedFeedbackSource() const
{
    constexpr QStringView name = u"unmatchedFeedbackSource";
    return m_xml.hasAttribute(name) ? std::optional(m_xml.attribute(name)) : std::nullopt;
}

AnswerList Question::getCorrectAnswers() const
{
    // The copy shares the answers but not the list, so erasing here leaves `m_answers` whole.
    AnswerList correct = m_answers;
    std::erase_if(correct, [](const auto& answer) { return answer->score() <= 0; });
    return correct;
}

std::shared_ptr<Answer> Question::createUnmatchedAnswer(const QString& text) const
{
    const xml::Node answer = unmatchedAnswerElement(true);
    answer.setAttribute("value", text);
    return std::make_shared<TextAnswer>(answer);
}

std::shared_ptr<Answer> Question::createUnmatchedAnswer(const xml::Node& dropped) const
{
    // The new answer refers to the node by id, so a node without one is given a unique id. It is
    // written to the node itself and stays there, and a later drop of the same node uses it again.
    if (!dropped.hasAttribute("id"))
        dropped.setAttribute("id", "auto-" + QUuid::createUuid().toString(QUuid::WithoutBraces));
    const xml::Node answer = unmatchedAnswerElement(false);
    answer.setAttribute("score", "0");
    answer.setAttribute("source", dropped.attribute("id"));
    return std::make_shared<NodeAnswer>(answer);
}

// The question's own unmatched feedback comes first, then the `feedback` of its first answer,
// then, for typed text only, that answer's `smallFeedback`. With none of these the element stays
// without feedback.
xml::Node Question::unmatchedAnswerElement(bool allowsSmallFeedback) const
{
    const xml::Node answer = xml::Node::element("answer");
    if (const QString source = unmatchedFeedbackSource().value_or(""); !source.isEmpty()) {
        answer.append(xml::Node::element("feedback")).setAttribute("source", source);
        return answer;
    }

    xml::Node model = m_xml.child("answer").child("feedback");
    if (!model && allowsSmallFeedback)
        model = m_xml.child("answer").child("smallFeedback");
    if (model) {
        // Taking over the element name keeps small feedback small. Only the source and the width
        // are copied.
        const xml::Node feedback = answer.append(xml::Node::element(model.name()));
        feedback.setAttribute("source", model.attribute("source"));
        feedback.setAttribute("width", model.attribute("width"));
    }
    return answer;
}

int Question::getMaximumPossibleScore() const
{
    // An exclusive question can earn one answer, any other one answer for each source node. With
    // three gaps and scores 1, 0, 2 and 1, the best three add up to 4. The test below also keeps
    // the sum from running past the end of the scores.
    const size_t counted = isMutuallyExclusive() ? 1 : Model::sourceToNodes(m_document, source()).size();
    if (m_answers.size() < counted)
        return 0;

    std::vector<double> scores;
    for (const auto& answer : m_answers)
        scores.push_back(answer->score());
    std::sort(scores.begin(), scores.end(), std::greater());
    return base::toInt(std::accumulate(scores.begin(), scores.begin() + counted, 0.0));
}

bool Question::isSelectable() const
{
    return type() == MULTIPLE_CHOICE_QUESTION || type() == TARGET_SPOTTING_QUESTION;
}

} // namespace lumio
