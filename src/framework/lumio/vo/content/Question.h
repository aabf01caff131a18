#pragma once

#include "framework/lumio/vo/content/Answer.h"

namespace lumio {

/// One question of an exercise. Its type is the name of its element.
class Question {
public:
    static inline const QString MULTIPLE_CHOICE_QUESTION = QStringLiteral("MultipleChoiceQuestion");
    static inline const QString TARGET_SPOTTING_QUESTION = QStringLiteral("TargetSpottingQuestion");
    static inline const QString DRAG_QUESTION = QStringLiteral("DragQuestion");
    static inline const QString DROP_DOWN_QUESTION = QStringLiteral("DropDownQuestion");
    static inline const QString GAP_FILL_QUESTION = QStringLiteral("GapFillQuestion");
    static inline const QString ERROR_CORRECTION_QUESTION = QStringLiteral("ErrorCorrectionQuestion");

    /// Throws when a question of an unknown type has answers.
    static std::shared_ptr<Question> create(const xml::Node& xml, const Exercise& exercise);
    Question(const xml::Node& xml, const Exercise& exercise);

    QString type() const { return m_xml.localName(); }
    /// Names the question's gaps, drop-downs or drop targets.
    QString source() const { return m_xml.attribute("source"); }
    xml::NodeList getSourceNodes(const Exercise& exercise) const;
    /// The id of the feedback for an answer that matches none of the question's.
    std::optional<QString> unmatchedFeedbackSource() const;

    const AnswerList& answers() const { return m_answers; }
    AnswerList getCorrectAnswers() const;
    /// A wrong answer outside the model, for a typed text or a dropped node that matches none of the
    /// question's. It has the question's unmatched feedback, or else that of the first answer.
    std::shared_ptr<Answer> createUnmatchedAnswer(const QString& text) const;
    std::shared_ptr<Answer> createUnmatchedAnswer(const xml::Node& dropped) const;
    /// In score points. 0 when the question has more gaps than answers.
    int getMaximumPossibleScore() const;
    const std::optional<Hint>& hint() const { return m_hint; }

    /// Whether an answer is chosen by tapping it.
    bool isSelectable() const;
    bool isMutuallyExclusive() const { return isSelectable(); }

private:
    xml::Node unmatchedAnswerElement(bool allowsSmallFeedback) const;

    xml::Node m_xml;
    /// The exercise's root element rather than the exercise, which a question may outlive.
    xml::Node m_document;
    AnswerList m_answers;
    std::optional<Hint> m_hint;
};

} // namespace lumio
