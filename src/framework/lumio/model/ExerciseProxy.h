#pragma once

#include "framework/lumio/vo/content/AnswerMap.h"
#include "platform/mvc/Proxy.h"

#include <unordered_map>

namespace lumio {

class Question;
struct AnswerPlace;
struct ExerciseMark;

/// One run of an exercise: the learner's answers, their marking, and the guard against losing them.
///
/// Each question has two maps. The selected answers are those on the screen now; the markable ones are those
/// that count, which under immediate marking are the first that were given.
class ExerciseProxy final : public mvc::Proxy {
    Q_OBJECT

public:
    static QString NAME(const Exercise& exercise);
    /// Both are null when that exercise, or none, is running.
    static ExerciseProxy* of(const std::shared_ptr<Exercise>& exercise);
    static ExerciseProxy* current();

    explicit ExerciseProxy(std::shared_ptr<Exercise> exercise);

    void startExercise();
    device::Milliseconds duration() const;

    /// Whether the caller may go on with `step`. If not, a warning now holds it and may send it later.
    bool attemptToLeaveExercise(const mvc::Notification& step);

    /// A disabled answer is not recorded, but still gives its feedback.
    void questionAnswer(const std::shared_ptr<Question>& question, const std::shared_ptr<Answer>& answer,
                        const xml::Node& key, bool disabled, const AnswerPlace& place);
    void questionClear(const Question& question, const xml::Node& key, bool disabled);
    void questionIncorrectAnswer() { ++m_incorrectClicks; }

    AnswerMap& getSelectedAnswerMap(const Question& question);
    AnswerMap& getMarkableAnswerMap(const Question& question);
    /// The selected answers as they are shown marked: a text that counts in another gap is incorrect here.
    AnswerMap getShownAnswerMap(const Question& question);
    /// What to show in the places that the learner has not got right.
    AnswerMap getCorrectAnswerMap(const Question& question);

    /// Marks the exercise unless it is marked already. Null for an exercise without a model.
    std::shared_ptr<ExerciseMark> getExerciseMark();
    /// Forgets the marks for a new try; the selected answers and the incorrect clicks stay.
    void unmarkExercise();
    bool exerciseMarked() const { return m_exerciseMarked; }
    bool exerciseMarkWritten() const { return m_exerciseMarkWritten; }
    /// Sends `mark` to be stored as the score of this run, with its duration and UID. A file that only
    /// accompanies a menu item, such as an answer key, has no score. Throws when the UID cannot be found.
    void writeMark(const std::shared_ptr<ExerciseMark>& mark);

    bool hasQuestionFeedback() const;
    bool hasExerciseFeedback() const;
    void showExerciseFeedback();

    void onRemove() override;

    bool exerciseFeedbackSeen = false;
    /// Answers have been given that leaving would lose.
    bool exerciseDirty = false;

private:
    using AnswerMaps = std::unordered_map<const Question*, AnswerMap>;

    Exercise& exercise() const;
    void markAnswer(const Question& question, std::shared_ptr<Answer> answer, const xml::Node& key);
    void showAnswerFeedback(const Question& question, Answer& answer, const AnswerPlace& place);
    void exerciseMarkWasWritten() { m_exerciseMarkWritten = true; }

    std::shared_ptr<Exercise> m_exercise;
    AnswerMaps m_selectedAnswers;
    AnswerMaps m_markableAnswers;
    /// Right answers that were made wrong because another of their synonym group had been given.
    AnswerList m_spentSynonyms;
    std::shared_ptr<ExerciseMark> m_mark;
    int m_incorrectClicks = 0;
    bool m_isScored = true;
    bool m_exerciseMarked = false;
    bool m_exerciseMarkWritten = false;
    device::Milliseconds m_startTime{};
    device::Timer m_autoMarkTimer;
};

} // namespace lumio
