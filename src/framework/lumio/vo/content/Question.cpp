#include "framework/lumio/vo/content/Question.h"

#include "framework/lumio/vo/content/Exercise.h"
#include "platform/base/Numbers.h"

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
    AnswerList correct = m_answers;
    std::erase_if(correct, [](const auto& answer) { return answer->score() <= 0; });
    return correct;
}

int Question::getMaximumPossibleScore() const
{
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
