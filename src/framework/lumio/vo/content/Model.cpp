/*
 * Builds an exercise's questions and feedback from its model script once, in the constructor, and
 * turns source references into nodes of the exercise's body. The nodes are looked up again at each
 * call, so the answers follow changes to the tree. Both the model and its questions go through the
 * static `sourceToNodes`, which takes either a selector in braces or an id. Ids are served from an
 * index that each thread keeps between calls. The model holds the exercise by reference, so the
 * exercise must outlive it.
 */
#include "framework/lumio/vo/content/Model.h"

#include "framework/lumio/vo/content/Exercise.h"
#include "platform/css/Selector.h"

#include <QHash>

#include <algorithm>

namespace lumio {

namespace {

/// The elements of a document's body by id, kept until any tree changes. An id that two elements carry
/// names neither. Each question of an exercise looks up its source, more than once, and a long exercise with
/// many gaps would otherwise walk its whole body for each.
class IdIndex {
public:
    xml::Node find(const xml::Node& documentRoot, const QString& id)
    {
        // Both tests are needed: the root tells one document from another, the count tells whether
        // a tree has changed since the index was built. The count belongs to no single document,
        // so a change elsewhere also causes a rebuild.
        if (documentRoot != m_root || xml::Node::changeCount() != m_changeCount)
            build(documentRoot);
        return m_elements.value(id);
    }

private:
    xml::Node m_root;
    quint64 m_changeCount = 0;
    QHash<QString, xml::Node> m_elements;

    void build(const xml::Node& documentRoot)
    {
        m_root = documentRoot;
        m_changeCount = xml::Node::changeCount();
        m_elements.clear();
        for (const xml::Node& node : documentRoot.child("body").descendants()) {
            if (!node.hasAttribute(u"id"))
                continue;
            const QString id = node.attribute(u"id");
            // A repeated id keeps its entry but with a null node. Removing the entry instead would
            // let a third element with that id register as if it were the only one.
            if (const auto entry = m_elements.find(id); entry != m_elements.end())
                *entry = xml::Node();
            else
                m_elements.insert(id, node);
        }
    }
};

template <class Item>
void append(std::vector<Item>& list, const std::vector<Item>& more)
{
    list.insert(list.end(), more.begin(), more.end());
}

} // namespace

// Questions are taken whatever their element name, because that name is their type. Exercise
// feedback sits one level deeper: `feedback` elements inside a `feedback` group inside `settings`.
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
    // Only the last pair of braces counts, and text before it is ignored: "{a}{b}" loses its final
    // brace, the search starts after the remaining closing one, and the selector is "b". A
    // reference such as "a}" has no opening brace and is looked up as an id.
    if (source.endsWith('}')) {
        const QString open = source.chopped(1);
        const qsizetype brace = open.indexOf('{', open.lastIndexOf('}') + 1);
        if (brace >= 0)
            return css::select(documentRoot, open.sliced(brace + 1));
    }

    // One index serves all exercises of the thread and remembers a single document, so switching
    // between two documents rebuilds it at each switch.
    static thread_local IdIndex index;
    if (const xml::Node node = index.find(documentRoot, source))
        return {node};
    return {};
}

AnswerList Model::getPossibleAnswersForNode(const xml::Node& node) const
{
    AnswerList answers;
    for (const auto& question : m_questions) {
        const xml::NodeList sources = question->getSourceNodes(m_exercise);
        // A question adds its answers once, even if its source yields the node twice. Several
        // questions that share the node each add theirs, in the order of the questions.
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
    // No value means that the param is missing, which differs from an empty value: `isSettingOn`
    // treats the first as off and the second as on.
    return setting ? std::optional(setting.attribute("value")) : std::nullopt;
}

bool Model::hasQuestionFeedback() const
{
    return std::any_of(m_questions.begin(), m_questions.end(), [](const auto& question) {
        // An attribute that is present but empty counts as no feedback, just like a missing one.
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
