#pragma once

#include <QMetaObject>
#include <QString>

#include <functional>
#include <memory>

class QObject;

namespace lumio {

class AnswerMap;
class Exercise;
class Question;

/// What the exercise mediator asks of an exercise view: it shows the answers, marks and locks that the model
/// decides on, and raises the learner's answers as events of its own.
class IExerciseView {
public:
    virtual ~IExerciseView() = default;

    /// The caption of the course, in lower case.
    virtual void setCourseCaption(const QString& caption) = 0;
    /// Null until the document has arrived.
    virtual std::shared_ptr<Exercise> exercise() const = 0;
    /// Shows the chosen answer of a multiple-choice or target-spotting question; other questions are left.
    virtual void selectAnswerMap(const Question& question, const AnswerMap& answers) = 0;
    /// With `showing`, the answers are the correct ones, which take the place of the learner's.
    virtual void markAnswerMap(const Question& question, const AnswerMap& answers, bool showing = false) = 0;
    /// Locks all answers; or unlocks them and clears their marks for a new try.
    virtual void setExerciseMarked(bool marked = true) = 0;
    virtual void stopAllAudio() = 0;
    /// Connects `receiver` to the view's word on whether question feedback is available.
    virtual QMetaObject::Connection getQuestionFeedback(const QObject* context,
                                                        std::function<void(bool)> receiver) = 0;
    /// Takes the icon from each selected answer that is not the one that counted.
    virtual void modifyMarkingClass(const Question& question, const AnswerMap& selected,
                                    const AnswerMap& markable, bool apply = true) = 0;
    /// The height of the header and the fixed section under it.
    virtual qreal getTopGroupHeight() const = 0;
    /// The last tap was taken by an answer, so it is no mistake.
    virtual void setIsClickFlowElement(bool isClickFlowElement) = 0;
};

} // namespace lumio
