/*
 * Records a learner's answers, decides which of them count, and turns them into a mark. An answer
 * enters the selected map of its question, and the markable map either at once or, with delayed
 * marking, when the whole exercise is marked. The maps for showing answers are worked out from
 * these two on request. Marking can change the question's own answers, since a given synonym
 * spends the others of its group, so unmarking has to restore them. The proxy must hold an
 * exercise for nearly all of this; once removed, it throws instead.
 */
#include "framework/lumio/model/ExerciseProxy.h"

#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/vo/ExerciseMark.h"
#include "framework/lumio/vo/ExerciseRequests.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "platform/base/Logger.h"

#include <algorithm>

namespace lumio {

namespace {

const auto logger = base::Logger::of<ExerciseProxy>();

/// A typed answer counts once in its question. Once it does, this gives a wrong one with the same text.
std::shared_ptr<Answer> unlessCounted(const std::shared_ptr<Answer>& answer, const AnswerMap& markable)
{
    const auto* text = dynamic_cast<const TextAnswer*>(answer.get());
    // The comparison is by pointer, so only the very same answer object is a repeat. Answers that
    // are not typed pass through unchanged.
    if (!text || std::ranges::count(markable.values(), answer) == 0)
        return answer;

    // The wrong answer is built on a new element, so the original stays right in the place where
    // it counts.
    const xml::Node repeated = xml::Node::element("answer");
    repeated.setAttribute("value", text->value());
    repeated.setAttribute("correct", "false");
    return std::make_shared<TextAnswer>(repeated);
}

/// The same answer, marked as the one that counts in its place: a later answer never earns a tick that the
/// score does not give, nor loses one that it does.
std::shared_ptr<Answer> markedAs(const std::shared_ptr<Answer>& answer, const Answer& counted)
{
    if (answer->markingClass() == counted.markingClass())
        return answer;
    // The work is done on a clone, since the original answer belongs to the question. Its score is
    // dropped, which leaves the attribute set next to decide the marking.
    const xml::Node copy = answer->xml().clone();
    copy.removeAttribute("score");
    copy.setAttribute("correct", counted.markingClass() == Answer::CORRECT   ? "true"
                                 : counted.markingClass() == Answer::NEUTRAL ? "neutral"
                                                                             : "false");
    if (dynamic_cast<const TextAnswer*>(answer.get()))
        return std::make_shared<TextAnswer>(copy);
    return std::make_shared<NodeAnswer>(copy);
}

int countOf(const AnswerMap& answers, const QString& markingClass)
{
    return static_cast<int>(std::ranges::count(answers.values(), markingClass, &Answer::markingClass));
}

} // namespace

QString ExerciseProxy::NAME(const Exercise& exercise)
{
    return exercise.uid();
}

ExerciseProxy* ExerciseProxy::of(const std::shared_ptr<Exercise>& exercise)
{
    return exercise ? retrieveProxy<ExerciseProxy>(NAME(*exercise)) : nullptr;
}

ExerciseProxy* ExerciseProxy::current()
{
    return of(proxy<LumioProxy>().currentExercise());
}

ExerciseProxy::ExerciseProxy(std::shared_ptr<Exercise> exercise)
    : Proxy(NAME(*exercise)), m_exercise(std::move(exercise))
{
}

void ExerciseProxy::onRemove()
{
    // The timer's callback uses this proxy and its exercise, so it must not fire after the
    // removal. The answer maps are keyed by raw question pointers and are emptied together with
    // the exercise.
    m_autoMarkTimer.stop();
    m_exercise.reset();
    m_selectedAnswers.clear();
    m_markableAnswers.clear();
}

Exercise& ExerciseProxy::exercise() const
{
    if (!m_exercise)
        throw base::Error("Attempted to call a method in ExerciseProxy when no exercise was set");
    return *m_exercise;
}

void ExerciseProxy::startExercise()
{
    m_startTime = device().scheduler->uptime();
    // Settled once at the start, so a later change of the selection does not alter whether this
    // run is scored.
    m_isScored = proxy<LumioProxy>().selectedAttribute() == "href";

    const Model* model = exercise().model();
    const int timeout = model ? base::toInt(model->getSettingParam("autoMarkTimeout").value_or("")) : 0;
    // A timeout of 0 or 1 starts no timer; 90 asks for marking after 90 seconds.
    if (timeout > 1) {
        m_autoMarkTimer.startOnce(*device().scheduler, std::chrono::seconds(timeout), [this] {
            // Tested when the timer fires, because the learner may have had the exercise marked in
            // the meantime.
            if (!m_exerciseMarked)
                sendNotification(LXNotifications::MARKING_SHOW, m_exercise);
        });
    }
}

device::Milliseconds ExerciseProxy::duration() const
{
    return device().scheduler->uptime() - m_startTime;
}

bool ExerciseProxy::attemptToLeaveExercise(const mvc::Notification& step)
{
    // Marking decides which warning can apply: before it, answers that would be lost; after it,
    // only feedback that has not been seen.
    if (!m_exerciseMarked && exerciseDirty)
        sendNotification(LXNotifications::WARN_DATA_LOSS, {step}, DataLossWarning::LOSE_ANSWERS);
    else if (m_exerciseMarked && hasExerciseFeedback() && !exerciseFeedbackSeen)
        sendNotification(LXNotifications::WARN_DATA_LOSS, {step}, DataLossWarning::FEEDBACK_NOT_SEEN);
    else
        return true;
    return false;
}

void ExerciseProxy::questionAnswer(const std::shared_ptr<Question>& question,
                                   const std::shared_ptr<Answer>& answer, const xml::Node& key, bool disabled,
                                   const AnswerPlace& place)
{
    const bool isDelayed = exercise().isSettingOn("delayedMarking");
    if (!disabled) {
        // Marking comes before the notification below, so that listeners find the markable map up
        // to date.
        if (!isDelayed)
            markAnswer(*question, answer, key);

        AnswerMap& selected = getSelectedAnswerMap(*question);
        // Such a question holds one selected answer, whatever its key, so the earlier one has to
        // go first.
        if (question->isMutuallyExclusive())
            selected.clear();
        selected.put(key, answer);
        // Under immediate marking the answer has already been dealt with, so nothing is left to
        // lose and the flag goes back to false.
        exerciseDirty = isDelayed;
        sendNotification(LXNotifications::QUESTION_ANSWERED, {question, isDelayed});
    }

    // With delayed marking, feedback would give the solution away, so it waits until the exercise
    // is marked.
    if (answer->hasFeedback() && (!isDelayed || m_exerciseMarked))
        showAnswerFeedback(*question, *answer, place);
}

void ExerciseProxy::showAnswerFeedback(const Question& question, Answer& answer, const AnswerPlace& place)
{
    const AnswerList correct = question.getCorrectAnswers();
    const auto readable = [this](const Answer& answer) {
        return Substitution{answer.toReadableString(exercise()), answer.isReadableMarkup(exercise())};
    };
    const QMap<QString, Substitution> substitutions{
        {"yourAnswer", readable(answer)},
        {"correctAnswer", correct.empty() ? Substitution() : readable(*correct.front())}};

    if (const auto small = answer.smallFeedback())
        sendNotification(LXNotifications::SMALL_FEEDBACK_SHOW, {{m_exercise, small, substitutions, place}});
    else
        sendNotification(LXNotifications::FEEDBACK_SHOW,
                         {m_exercise, answer.feedback(), substitutions, place});
}

void ExerciseProxy::markAnswer(const Question& question, std::shared_ptr<Answer> answer, const xml::Node& key)
{
    AnswerMap& markable = getMarkableAnswerMap(question);
    answer = unlessCounted(answer, markable);
    // The first answer counts. In a mutually exclusive question an entry under any key blocks
    // later ones; otherwise only an entry under the same key does. A wrong answer in a gap
    // followed by the right one thus leaves the wrong one here.
    if (question.isMutuallyExclusive() ? markable.isEmpty() : !markable.containsKey(key))
        markable.put(key, answer);

    if (answer->markingClass() != Answer::CORRECT || answer->synonymGroup().isEmpty())
        return;
    for (const auto& other : question.getCorrectAnswers()) {
        // If "big" and "large" share a group and "big" is given, "large" is made wrong, so that it
        // earns nothing in another gap. It is remembered so that unmarking can make it right
        // again.
        if (other != answer && other->synonymGroup() == answer->synonymGroup()) {
            other->setCorrect(false);
            m_spentSynonyms.push_back(other);
        }
    }
}

void ExerciseProxy::questionClear(const Question& question, const xml::Node& key, bool disabled)
{
    // Only the selection is removed. The markable entry stays, so clearing a place does not win a
    // second first try.
    if (!disabled)
        getSelectedAnswerMap(question).remove(key);
}

AnswerMap& ExerciseProxy::getSelectedAnswerMap(const Question& question)
{
    // Called only for its exception when no exercise is held. The lookup below makes an empty map
    // for a question seen for the first time, and the reference stays valid when other questions
    // are added.
    exercise();
    return m_selectedAnswers[&question];
}

AnswerMap& ExerciseProxy::getMarkableAnswerMap(const Question& question)
{
    exercise();
    return m_markableAnswers[&question];
}

AnswerMap ExerciseProxy::getShownAnswerMap(const Question& question)
{
    const AnswerMap& selected = getSelectedAnswerMap(question);
    const AnswerMap& markable = getMarkableAnswerMap(question);
    AnswerMap shown;
    for (const xml::Node& key : selected.keys()) {
        const auto answer = selected.get(key);
        const auto counted = markable.get(key);
        // The answer that counts is shown as it is. A later answer in the same place takes over
        // the marking of the first: "dog" typed after a wrong "cat" is shown as wrong even if
        // "dog" is right. Where nothing counts yet, an answer already counted elsewhere is shown
        // as wrong.
        if (counted == answer)
            shown.put(key, answer);
        else if (counted && !question.isMutuallyExclusive())
            shown.put(key, markedAs(answer, *counted));
        else
            shown.put(key, unlessCounted(answer, markable));
    }
    return shown;
}

AnswerMap ExerciseProxy::getCorrectAnswerMap(const Question& question)
{
    AnswerList pool = question.getCorrectAnswers();
    if (pool.empty())
        return {};

    // The cast relies on the correct answers of a selectable question being node answers. The
    // first of them is asked for the nodes of all targets.
    xml::NodeList targets = question.isSelectable()
                                ? static_cast<const NodeAnswer&>(*pool.front()).getSourceNodes(exercise())
                                : question.getSourceNodes(exercise());
    if (targets.empty()) {
        logger.error("Unable to find any target nodes for question {0}",
                     question.type() + " " + question.source());
        return {};
    }

    const bool overwrites = exercise().isSettingOn("overwriteCorrectAnswers");
    const AnswerMap own = overwrites ? AnswerMap() : getShownAnswerMap(question);
    // A place that already shows one of the correct answers needs nothing, so it leaves the
    // targets and its answer leaves the pool. When answers are to be overwritten, the own map is
    // empty and every target stays.
    std::erase_if(targets, [&](const xml::Node& target) { return std::erase(pool, own.get(target)) > 0; });

    AnswerMap correct;
    for (const xml::Node& target : targets) {
        if (const auto answer = own.get(target); answer && answer->markingClass() != Answer::INCORRECT) {
            correct.put(target, answer);
        } else if (!pool.empty()) {
            // Copied out of the pool, because the erasing below removes the element itself. With
            // "big" and "large" in one group and "small" outside it, the first gap gets "big",
            // "large" is dropped and the second gap gets "small". Targets left when the pool is
            // empty get no entry.
            const auto next = pool.front();
            const QString group = next->synonymGroup();
            correct.put(target, next);
            std::erase_if(pool, [&](const auto& other) {
                return other == next || (!group.isEmpty() && other->synonymGroup() == group);
            });
        }
    }
    return correct;
}

std::shared_ptr<ExerciseMark> ExerciseProxy::getExerciseMark()
{
    const Model* model = exercise().model();
    // A repeated call gives the same mark object and does not count anything again.
    if (!model || m_exerciseMarked)
        return m_mark;

    // Set before the loop, so that listeners to its notifications already find the exercise
    // marked.
    m_exerciseMarked = true;
    exercise().setExerciseMarked(true);
    m_mark = std::make_shared<ExerciseMark>();
    m_mark->incorrectCount = m_incorrectClicks;

    for (const auto& question : model->questions()) {
        const AnswerMap selected = getSelectedAnswerMap(*question);
        for (const xml::Node& key : selected.keys()) {
            // With delayed marking this is where answers first become markable. With immediate
            // marking the places are already taken, and the first answers stay.
            markAnswer(*question, selected.get(key), key);
            sendNotification(LXNotifications::QUESTION_ANSWERED, {question});
        }

        const int correct = countOf(getMarkableAnswerMap(*question), Answer::CORRECT);
        const int incorrect = countOf(getMarkableAnswerMap(*question), Answer::INCORRECT);
        m_mark->correctCount += correct;
        m_mark->incorrectCount += incorrect;
        // With a possible score of 5, 2 right and 1 wrong leave 2 missed. More answers than the
        // possible score give 0, not a negative count.
        m_mark->missedCount += std::max(0, question->getMaximumPossibleScore() - correct - incorrect);
    }
    return m_mark;
}

void ExerciseProxy::writeMark(const std::shared_ptr<ExerciseMark>& mark)
{
    if (!m_isScored)
        return;
    mark->duration = base::roundToInt(std::chrono::duration<double>(duration()).count());
    // This may throw, and it does so before anything is sent or noted as written.
    mark->UID = proxy<LumioProxy>().getExerciseUID(exercise().href());
    sendNotification(LXNotifications::SCORE_WRITE, mark);
    exerciseMarkWasWritten();
}

void ExerciseProxy::unmarkExercise()
{
    exercise().setExerciseMarked(false);
    m_exerciseMarked = false;
    exerciseFeedbackSeen = false;
    m_mark.reset();
    m_markableAnswers.clear();
    // The list is emptied as it is taken, so a later unmarking does not restore these answers
    // again.
    for (const auto& answer : std::exchange(m_spentSynonyms, {}))
        answer->setCorrect(true);
}

bool ExerciseProxy::hasQuestionFeedback() const
{
    return exercise().hasModel() && exercise().model()->hasQuestionFeedback();
}

bool ExerciseProxy::hasExerciseFeedback() const
{
    return exercise().hasModel() && exercise().model()->hasExerciseFeedback();
}

void ExerciseProxy::showExerciseFeedback()
{
    if (!m_mark) {
        logger.error("Attemped to get exercise feedback before an exercise was marked");
        return;
    }

    // Without any questions to score, the result is treated as full marks.
    const int percent = m_mark->totalQuestions() > 0 ? m_mark->correctPercent() : 100;
    std::shared_ptr<Feedback> best;
    for (const auto& feedback : exercise().model()->getExerciseFeedback()) {
        // The highest threshold that was reached wins: with minimums of 0, 50 and 80, a result of
        // 65 percent picks the one at 50.
        if (feedback->min() <= percent && (!best || feedback->min() > best->min()))
            best = feedback;
    }
    if (best) {
        sendNotification(LXNotifications::FEEDBACK_SHOW,
                         {m_exercise, best, {{"yourScore", {QString::number(m_mark->correctPercent())}}}});
    }
}

} // namespace lumio
