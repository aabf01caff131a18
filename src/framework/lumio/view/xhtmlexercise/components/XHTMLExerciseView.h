#pragma once

#include "framework/lumio/view/base/LumioView.h"
#include "framework/lumio/view/xhtmlexercise/IExerciseView.h"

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
class XHTMLExerciseView : public lumio::LumioView, public IExerciseView {
    Q_OBJECT
    QML_ELEMENT
    /// The caption of the selected course in lower case, for a skin that shows it.
    Q_PROPERTY(
        QString courseCaption MEMBER m_courseCaption WRITE setCourseCaption NOTIFY courseCaptionChanged)
    /// Those of "header", "noscroll", "body", "readingText" and "rightNoScroll" that the exercise has.
    Q_PROPERTY(QStringList sections MEMBER m_sections NOTIFY sectionsChanged)
    Q_PROPERTY(QString courseClass MEMBER courseClass CONSTANT)
    /// Set once correct answers with feedback have been shown, and never cleared.
    Q_PROPERTY(bool atLeastOneSelectedAnswerHasFeedback MEMBER m_atLeastOneSelectedAnswerHasFeedback NOTIFY
                   atLeastOneSelectedAnswerHasFeedbackChanged)

public:
    void setCourseCaption(const QString& caption) override;
    std::shared_ptr<Exercise> exercise() const override;

    void selectAnswerMap(const Question& question, const AnswerMap& answers) override;
    void markAnswerMap(const Question& question, const AnswerMap& answers, bool showing = false) override;
    /// Selected and marked, with the text that the two change laid out once, as a tap waits for that before
    /// its frame.
    void selectAndMarkAnswerMap(const Question& question, const AnswerMap& answers);
    void setExerciseMarked(bool marked = true) override;
    /// Every sound of the exercise, and any other, ends.
    void stopAllAudio() override;
    QMetaObject::Connection getQuestionFeedback(const QObject* context,
                                                std::function<void(bool)> receiver) override;
    void modifyMarkingClass(const Question& question, const AnswerMap& selected, const AnswerMap& markable,
                            bool apply = true) override;
    /// With 5 between the two.
    Q_INVOKABLE qreal getTopGroupHeight() const override;
    void setIsClickFlowElement(bool isClickFlowElement) override
    {
        this->isClickFlowElement = isClickFlowElement;
    }

    /// The skin may keep the body and the reading text hidden until a second after this.
    void onViewCreationComplete() override;

    /// The mediator sets it before the skin is made.
    QString courseClass;
    /// The last tap was taken by an answer, so it is no mistake.
    bool isClickFlowElement = false;

signals:
    void courseCaptionChanged();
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

    QString m_courseCaption;
    QStringList m_sections;
    bool m_atLeastOneSelectedAnswerHasFeedback = false;
    QMetaObject::Connection m_incorrectClicks;
};

} // namespace lumio
