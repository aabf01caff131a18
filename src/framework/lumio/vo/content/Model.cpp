#include "framework/lumio/vo/content/Model.h"

#include "framework/lumio/vo/content/Exercise.h"
#include "platform/css/Selector.h"

#include <algorithm>

namespace lumio {

namespace {

template <class Item>
void append(std::vector<Item>& list, const std::vector<Item>& more)
{
    list.insert(list.end(), more.begin(), more.end());
}

} // namespace

Model::Model(const Exercise& exercise, const xml::Node& script) : m_exercise(exercise), m_script(script)
{
    for (const xml::Node& question : grandchildren("questions", {}))
        m_questions.push_back(Question::create(question, exercise));
    for (const xml::Node& group : grandchildren("settings", "feedback")) {
        for (const xml::Node& feedback : group.elements("feedback"))
            m_exerciseFeedback.push_back(std::make_shared<Feedback>(feedback));
    }
}

xml::NodeList Model::sourceToNodes(const Exercise& exercise, const QString& source)
{
    return sourceToNodes(exercise.xml(), source);
}

xml::NodeList Model::sourceToNodes(const xml::Node& documentRoot, const QString& source)
{
    if (source.endsWith('}')) {
        const QString open = source.chopped(1);
        const qsizetype brace = open.indexOf('{', open.lastIndexOf('}') + 1);
        if (brace >= 0)
            return css::select(documentRoot, open.sliced(brace + 1));
    }

    xml::NodeList nodes = documentRoot.child("body").descendants();
    std::erase_if(nodes, [&](const xml::Node& node) {
        return node.attribute(u"id") != source || !node.hasAttribute(u"id");
    });
    return nodes.size() == 1 ? nodes : xml::NodeList();
}

AnswerList Model::getPossibleAnswersForNode(const xml::Node& node) const
{
    AnswerList answers;
    for (const auto& question : m_questions) {
        const xml::NodeList sources = question->getSourceNodes(m_exercise);
        if (std::find(sources.begin(), sources.end(), node) != sources.end())
            append(answers, question->answers());
    }
    return answers;
}

xml::NodeList Model::getAllSourceNodes() const
{
    xml::NodeList nodes;
    for (const auto& question : m_questions) {
        append(nodes, question->getSourceNodes(m_exercise));
        for (const auto& answer : question->answers()) {
            if (const auto* nodeAnswer = dynamic_cast<const NodeAnswer*>(answer.get()))
                append(nodes, nodeAnswer->getSourceNodes(m_exercise));
        }
    }
    return nodes;
}

std::optional<QString> Model::getSettingParam(const QString& name) const
{
    const xml::Node setting = param("settings", name);
    return setting ? std::optional(setting.attribute("value")) : std::nullopt;
}

bool Model::hasQuestionFeedback() const
{
    return std::any_of(m_questions.begin(), m_questions.end(), [](const auto& question) {
        return !question->unmatchedFeedbackSource().value_or("").isEmpty() ||
               std::any_of(question->answers().begin(), question->answers().end(),
                           [](const auto& answer) { return answer->hasFeedback(); });
    });
}

xml::NodeList Model::grandchildren(QAnyStringView child, QAnyStringView grandchild) const
{
    xml::NodeList nodes;
    for (const xml::Node& group : m_script.elements(child))
        append(nodes, group.elements(grandchild));
    return nodes;
}

xml::Node Model::param(QAnyStringView group, const QString& name) const
{
    for (const xml::Node& param : grandchildren(group, "param")) {
        if (param.attribute("name") == name)
            return param;
    }
    return {};
}

} // namespace lumio
