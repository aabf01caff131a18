#pragma once

#include "framework/lumio/view/base/LumioView.h"

namespace textLayout {
class XHTMLRichText;
}

namespace lumio {

class Answer;
class AnswerMap;
class Exercise;
class Question;

/// Shows the sections of an exercise, and writes onto its nodes whatever the mediator says is selected, right
/// or wrong. Skin parts: "<section>Group" and "<section>RichText" for each section that the skin shows,
/// `backgroundGraphics`, and the shading pictures `imgLeftBlur` and `imgBottomBlur` of the right-hand side.
class XHTMLExerciseView : public lumio::LumioView {
    Q_OBJECT
    QML_ELEMENT
    /// Those of "header", "noscroll", "body", "readingText" and "rightNoScroll" that the exercise has.
    Q_PROPERTY(QStringList sections MEMBER m_sections NOTIFY sectionsChanged)
    Q_PROPERTY(QString courseClass MEMBER courseClass CONSTANT)
    /// Set once correct answers with feedback have been shown, and never cleared.
    Q_PROPERTY(bool atLeastOneSelectedAnswerHasFeedback MEMBER m_atLeastOneSelectedAnswerHasFeedback NOTIFY
                   atLeastOneSelectedAnswerHasFeedbackChanged)

public:
    /// Null until the document has arrived.
    std::shared_ptr<Exercise> exercise() const;

    /// With `showing`, the answers are the correct ones, which take the place of the learner's.
    void markAnswerMap(const Question& question, const AnswerMap& answers, bool showing = false);
    /// What the learner has just answered: selected and, with `marks`, marked, with the text that the two
    /// change laid out once, as a tap waits for that before its frame.
    void showAnswer(const Question& question, const AnswerMap& answers, bool marks);
    /// Locks all answers; or unlocks them and clears their marks for a new try.
    void setExerciseMarked(bool marked);
    /// Takes the icon from each selected answer that is not the one that counted.
    void modifyMarkingClass(const AnswerMap& selected, const AnswerMap& markable);
    /// The height of the header and the fixed section under it, with 5 between them.
    Q_INVOKABLE qreal getTopGroupHeight() const;

    /// The skin may keep the body and the reading text hidden until a second after this.
    void onViewCreationComplete() override;

    /// The mediator sets it before the skin is made.
    QString courseClass;
    /// The last tap was taken by an answer, so it is no mistake.
    bool isClickFlowElement = false;

signals:
    void sectionsChanged();
    void gotQuestionFeedback(bool isAvailable);
    void atLeastOneSelectedAnswerHasFeedbackChanged();

protected:
    void updateViewFromXHTML(const std::shared_ptr<textLayout::XHTML>& xhtml) override;

private:
    class TextFlowDamageAccumulator;

    void addBackgroundPictures();
    /// The shading of the right-hand side would lie over a video there.
    void showBlurs();
    /// The taps that land on plain text of the section that the exercise names count as wrong answers.
    void listenForIncorrectClicks(bool listen);
    std::optional<QString> incorrectClickSection() const;
    void select(const Question& question, const AnswerMap& answers, TextFlowDamageAccumulator& damage);
    void mark(const Question& question, const AnswerMap& answers, bool showing,
              TextFlowDamageAccumulator& damage);
    void showInControl(const xml::Node& key, const Answer& answer, bool showing);
    void onSectionClick(textLayout::XHTMLRichText& section, QPointF position, bool isOnText);

    QStringList m_sections;
    bool m_atLeastOneSelectedAnswerHasFeedback = false;
    QMetaObject::Connection m_incorrectClicks;
};

} // namespace lumio
