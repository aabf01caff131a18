/*
 * Links an exercise view with the model in both directions. Events that the view raises become
 * notifications, and notifications about answers, marking and new tries become calls that change
 * what the view shows. The answer maps are fetched from the exercise's proxy at the time of each
 * notification, so the mediator keeps no answer state of its own. Audio is stopped when a video
 * event arrives, when an exercise starts or is marked, and when the mediator is removed.
 */
#include "framework/lumio/view/xhtmlexercise/XHTMLExerciseMediator.h"

#include "framework/controls/video/events/VideoEvent.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/ExerciseProxy.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/view/xhtmlexercise/events/ExerciseEvents.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "framework/textLayout/components/AudioPlayer.h"

namespace lumio {

using namespace LXNotifications;

void XHTMLExerciseMediator::onRegister()
{
    ViewMediator::onRegister();
    view().courseClass = proxy<LumioProxy>().selectedCourseNode().attribute("class");
    // The exercise has started before its view is made.
    showCourseCaption();

    view().listen<SectionEvent>(registration(), [this](const SectionEvent& event) { forwardAnswer(event); });
    view().listen<IncorrectAnswerEvent>(registration(), [this](const auto&) {
        sendNotification(QUESTION_INCORRECT_ANSWER, view().exercise());
    });
    view().listen<FeedbackEvent>(registration(), [this](const FeedbackEvent& event) {
        sendNotification(FEEDBACK_SHOW, {view().exercise(), event.feedback});
    });
    view().listen<HintEvent>(registration(), [this](const HintEvent& event) {
        sendNotification(HINT_SHOW, {view().exercise(), event.question});
    });
    view().listen<ImageEvent>(registration(),
                              [](const auto& event) { sendNotification(IMAGE_ENLARGE, event.image); });
    view().listen<DictionaryEvent>(registration(),
                                   [](const auto& event) { sendNotification(WORD_CLICK, event.word); });
    view().listen<controls::VideoEvent>(registration(),
                                        [this](const auto&) { exerciseView().stopAllAudio(); });
    exerciseView().getQuestionFeedback(
        registration(), [](bool isAvailable) { sendNotification(GOT_QUESTION_FEEDBACK, isAvailable); });
}

void XHTMLExerciseMediator::onRemove()
{
    ViewMediator::onRemove();
    exerciseView().stopAllAudio();
}

void XHTMLExerciseMediator::showCourseCaption()
{
    exerciseView().setCourseCaption(proxy<LumioProxy>().selectedCourseNode().attribute("caption").toLower());
}

void XHTMLExerciseMediator::forwardAnswer(const SectionEvent& event)
{
    // The slot records whether the node was disabled at the moment of the answer, along with the
    // question and the place it came from.
    const AnswerSlot slot{view().exercise(), event.question, event.key,
                          Exercise::hasClass(event.key, "disabled"), event.place};
    // An event carries an answer object, a typed string or neither. Neither means that the
    // question is cleared, and that path returns before the click flag is set.
    if (const auto* answer = std::get_if<std::shared_ptr<Answer>>(&event.answerOrString))
        sendNotification(QUESTION_NODE_ANSWER, {slot, *answer});
    else if (const auto* text = std::get_if<QString>(&event.answerOrString))
        sendNotification(QUESTION_STRING_ANSWER, {slot, *text});
    else
        return sendNotification(QUESTION_CLEAR, {slot});
    // The view's click handler uses this flag up, so the tap that gave the answer does not count
    // as an incorrect click as well.
    exerciseView().setIsClickFlowElement(true);
}

QStringList XHTMLExerciseMediator::listNotificationInterests() const
{
    return ViewMediator::listNotificationInterests() +
           QStringList{QUESTION_ANSWERED, ANSWERS_SHOW, MARKING_SHOWN, EXERCISE_STARTED, EXERCISE_TRY_AGAIN};
}

void XHTMLExerciseMediator::handleNotification(const mvc::Notification& note)
{
    ViewMediator::handleNotification(note);
    // The caption needs only the selected course node, so it is refreshed before the lookup below
    // can end the method.
    if (note.is(EXERCISE_STARTED))
        showCourseCaption();
    if (note.is(EXERCISE_STARTED) || note.is(MARKING_SHOWN))
        exerciseView().stopAllAudio();

    // From here on each branch reads answers from the proxy or acts on a running exercise; without
    // a proxy the notification has no further effect.
    ExerciseProxy* run = ExerciseProxy::of(view().exercise());
    if (!run)
        return;
    if (note.is(QUESTION_ANSWERED))
        showAnswer(*run, note.body(QUESTION_ANSWERED));
    else if (note.is(ANSWERS_SHOW))
        showCorrectAnswers(*run);
    else if (note.is(MARKING_SHOWN))
        showMarked(*run);
    else if (note.is(EXERCISE_TRY_AGAIN))
        exerciseView().setExerciseMarked(false);
}

void XHTMLExerciseMediator::showAnswer(ExerciseProxy& run, const QuestionAnswered& answered)
{
    const AnswerMap answers = run.getShownAnswerMap(*answered.question);
    // Marks appear together with the choice only if neither the answer asks for delayed marking
    // nor the exercise goes without marking. Otherwise the choice alone is shown.
    if (!answered.delayedMarking && !view().exercise()->hasNoMarking())
        view().selectAndMarkAnswerMap(*answered.question, answers);
    else
        exerciseView().selectAnswerMap(*answered.question, answers);
}

void XHTMLExerciseMediator::showCorrectAnswers(ExerciseProxy& run)
{
    if (const Model* model = view().exercise()->model()) {
        for (const auto& question : model->questions())
            exerciseView().markAnswerMap(*question, run.getCorrectAnswerMap(*question), true);
    }
    // This is raised even for an exercise without a model, where there was nothing to mark.
    emit view().exercise()->seeAnswers({MarkingEvent::SEE_ANSWERS});
}

void XHTMLExerciseMediator::showMarked(ExerciseProxy& run)
{
    exerciseView().setExerciseMarked(true);
    const Model* model = view().exercise()->model();
    // Under delayed marking the answers are locked, but their icons stay as they are.
    if (!model || model->isSettingOn("delayedMarking"))
        return;
    for (const auto& question : model->questions()) {
        // An empty map has to be skipped: modifyMarkingClass takes the icon from each selected
        // answer that it cannot find in the map, so all of the question's icons would go.
        if (const AnswerMap& markable = run.getMarkableAnswerMap(*question); !markable.isEmpty())
            exerciseView().modifyMarkingClass(*question, run.getShownAnswerMap(*question), markable);
    }
}

} // namespace lumio
