#pragma once

#include "framework/lumio/vo/content/Question.h"

namespace lumio {

/// The questions, feedback, settings, view and pop-ups of an exercise, read from its model script.
class Model {
public:
    Model(const Exercise& exercise, const xml::Node& script);

    /// The nodes that a source reference stands for: all matches of a selector in braces at its end, or
    /// else the one node of the body with that id. An id that two nodes carry names neither.
    static xml::NodeList sourceToNodes(const Exercise& exercise, const QString& source);
    static xml::NodeList sourceToNodes(const xml::Node& documentRoot, const QString& source);

    const std::vector<std::shared_ptr<Question>>& questions() const { return m_questions; }
    /// The answers of every question whose source includes `node`.
    AnswerList getPossibleAnswersForNode(const xml::Node& node) const;
    /// The source nodes of each question and of its node answers, duplicates kept.
    xml::NodeList getAllSourceNodes() const;

    /// The name of the view class; empty for the default view.
    QString view() const { return m_script.child("view").child("name").text(); }
    QString getViewParam(const QString& name) const { return param("view", name).attribute("value"); }
    xml::NodeList popups() const { return grandchildren("popups", "popup"); }

    bool hasSettingParam(const QString& name) const { return static_cast<bool>(param("settings", name)); }
    std::optional<QString> getSettingParam(const QString& name) const;
    /// A flag is on when it is present with any value but "false".
    bool isSettingOn(const QString& name) const { return getSettingParam(name).value_or("false") != "false"; }
    std::optional<QString> getRule() const { return getSettingParam("rule"); }

    /// The caller may reorder the list.
    std::vector<std::shared_ptr<Feedback>>& getExerciseFeedback() { return m_exerciseFeedback; }
    bool hasExerciseFeedback() const { return !m_exerciseFeedback.empty(); }
    bool hasQuestionFeedback() const;

private:
    xml::NodeList grandchildren(QAnyStringView child, QAnyStringView grandchild) const;
    xml::Node param(QAnyStringView group, const QString& name) const;

    const Exercise& m_exercise;
    xml::Node m_script;
    std::vector<std::shared_ptr<Question>> m_questions;
    std::vector<std::shared_ptr<Feedback>> m_exerciseFeedback;
};

} // namespace lumio
