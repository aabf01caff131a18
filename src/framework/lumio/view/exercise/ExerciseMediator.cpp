/*
 * Ties the exercise screen to the navigation and to the running exercise. A change of the selected
 * node sets a new reference on the view, which the base mediator loads; once the exercise starts,
 * and after marking or another try, showDetails gathers what the screen displays. The view's
 * signals go out as notifications, and those that lead away from the exercise pass through leave
 * first.
 */
#include "framework/lumio/view/exercise/ExerciseMediator.h"

#include "framework/common/CommonNotifications.h"
#include "framework/common/model/ConfigProxy.h"
#include "framework/common/model/CopyProxy.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/controller/SelectionCommands.h"
#include "framework/lumio/model/ExerciseProxy.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/model/SCORMProxy.h"
#include "framework/lumio/vo/Href.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "platform/base/Logger.h"

namespace lumio {

using namespace LXNotifications;

namespace {

const auto logger = base::Logger::of<ExerciseMediator>();

QString breadcrumb(const LumioProxy& navigation)
{
    QStringList captions;
    for (const xml::Node& node : {navigation.selectedCourseNode(), navigation.selectedGroupNode(),
                                  navigation.selectedExerciseNode()}) {
        // A missing level is skipped without leaving a gap: a course "Grammar" with no group and
        // an exercise "Quiz" give "Grammar > Quiz".
        if (node)
            captions.append(node.attribute("caption"));
    }
    return captions.join(" > ");
}

} // namespace

void ExerciseMediator::onRegister()
{
    // The base goes first, so that hrefChanged is connected before loadSelection sets a reference.
    ViewMediator::onRegister();
    connectView();
    describeLaunch();
    on(&proxy<LumioProxy>(), &LumioProxy::selectedNodeChanged, [this] { loadSelection(); });
    // The current selection was made before the connection above, so no signal will come for it
    // and it is loaded by hand.
    loadSelection();
    // Until the exercise starts, the screen has only the title and course class, which come from
    // the navigation.
    showDetails(nullptr);
}

void ExerciseMediator::onRemove()
{
    ViewMediator::onRemove();
    sendNotification(CLOSE_ALL_POPUPS);
}

void ExerciseMediator::connectView()
{
    // The button text is captured as a bare pointer, which holds because the callers pass string
    // literals.
    const auto relay = [this](void (ExerciseView::*signal)(), const char* button, mvc::Name<> name) {
        on(&view(), signal, [button, name] {
            logger.debug("The user clicked on {0}", button);
            sendNotification(name);
        });
    };
    relay(&ExerciseView::startAgain, "start again", EXERCISE_RESTART);
    relay(&ExerciseView::nextExercise, "next exercise", EXERCISE_SHOW_NEXT);
    relay(&ExerciseView::previousExercise, "previous exercise", EXERCISE_SHOW_PREVIOUS);
    relay(&ExerciseView::record, "record", RECORDER_SHOW);
    relay(&ExerciseView::logout, "log out", common::CommonNotifications::LOGOUT);

    // showFeedback is connected twice. Qt calls handlers in the order they were connected, so the
    // run is marked as seen before EXERCISE_SHOW_FEEDBACK goes out; keep this one above the relay.
    on(&view(), &ExerciseView::showFeedback, [] {
        if (auto* run = ExerciseProxy::current())
            run->exerciseFeedbackSeen = true;
    });
    relay(&ExerciseView::showFeedback, "feedback", EXERCISE_SHOW_FEEDBACK);
    on(&view(), &ExerciseView::showFeedbackReminder,
       [](const QString& text) { sendNotification(FEEDBACK_REMINDER_SHOW, text); });
    on(&view(), &ExerciseView::showMarking, [] {
        logger.debug("The user clicked on marking");
        sendNotification(MARKING_SHOW, proxy<LumioProxy>().currentExercise());
    });

    on(&view(), &ExerciseView::audioPlayed, [](const QString& url) { sendNotification(AUDIO_PLAYED, url); });
    on(&view(), &ExerciseView::printExercise, [this] { sendNotification(EXERCISE_PRINT, view().href()); });
    on(&view(), &ExerciseView::backToMenu, [] { leave(SELECTED_NODE_UP); });
    on(&view(), &ExerciseView::nodeSelect, [](const xml::Node& node) {
        // Popups close before the exercise is asked, so they are gone even if leaving is then held
        // back.
        sendNotification(CLOSE_ALL_POPUPS);
        leave({SELECTED_NODE_CHANGE, node});
    });
}

// Sends the step at once when no exercise is running; otherwise only if prepareToLeaveExercise
// returns true. That function is given the step as well, and when it returns false nothing is sent
// from here.
void ExerciseMediator::leave(const mvc::Notification& step)
{
    // There is no exercise to ask while its file is loading, or when it has failed to.
    if (!ExerciseProxy::current() || prepareToLeaveExercise(facade(), step))
        sendNotification(step);
}

void ExerciseMediator::describeLaunch()
{
    auto& config = proxy<common::ConfigProxy>();
    view().languageCode = config.getConfig().languageCode();
    view().isPlatformiPad = config.isPlatformiPad();
    view().isPlatformTablet = config.isPlatformTablet();

    // Without a host or its launch data, both direct start flags keep the values they have.
    if (const auto* host = proxy<SCORMProxy>().scorm(); host && host->launchData) {
        const common::DirectStart start = config.getDirectStart();
        const bool namesExercise = !start.exerciseID.isEmpty();
        // A bookmark turns a start at an exercise into a start at its unit. With only an
        // exerciseID, no bookmark gives isDirectStartEx true and isDirectStartUnit false, and a
        // bookmark gives the reverse. With a unitID as well and no bookmark, both are true.
        view().isDirectStartEx = namesExercise && !host->bookmark;
        view().isDirectStartUnit = !start.unitID.isEmpty() || (namesExercise && host->bookmark);
    }
}

/// Always a new reference, so that selecting the same exercise again gives a fresh document.
void ExerciseMediator::loadSelection()
{
    const auto& navigation = proxy<LumioProxy>();
    const xml::Node node = navigation.selectedExerciseNode();
    // With no exercise selected the reference is cleared. Otherwise the file name is read from
    // whichever attribute the navigation names, and the last argument is true for a node of type
    // "test".
    view().setHref(node ? navigation.createRelativeHref(Href::EXERCISE,
                                                        node.attribute(navigation.selectedAttribute()),
                                                        navigation.selectedNodeType() == "test")
                        : nullptr);
}

void ExerciseMediator::onXHTMLLoadIOError(const LoadFailure& failure)
{
    // Reached only for the reference the view still awaits, so a late failure of an exercise
    // already left does not stop the present one.
    sendNotification(EXERCISE_STOP);
    view().showLoadFailure();
    // Clears the marks, rule link and timer of the exercise shown before, while the title still
    // names the selected one.
    showDetails(nullptr);
    sendNotification(common::CommonNotifications::LUMIO_ERROR,
                     proxy<common::CopyProxy>().getLumioErrorForId(
                         failure.tooLarge ? "errorExerciseTooLarge" : "errorLoadingExercise",
                         {{"filename", failure.href->filename}}, false));
}

QStringList ExerciseMediator::listNotificationInterests() const
{
    // The base's interests must stay in the list, or documents would no longer reach the view.
    return ViewMediator::listNotificationInterests() +
           QStringList{EXERCISE_STARTED, MARKING_SHOWN, EXERCISE_TRY_AGAIN, GOT_QUESTION_FEEDBACK};
}

void ExerciseMediator::handleNotification(const mvc::Notification& note)
{
    ViewMediator::handleNotification(note);
    // EXERCISE_STARTED passes this test and the next: the old timer is stopped before showDetails
    // hands over the new exercise's times.
    if (note.is(EXERCISE_STARTED))
        view().stopTimer();

    if (note.is(EXERCISE_STARTED) || note.is(MARKING_SHOWN) || note.is(EXERCISE_TRY_AGAIN))
        showDetails(proxy<LumioProxy>().currentExercise());
    else if (note.is(GOT_QUESTION_FEEDBACK))
        view().setFeedbackShown(note.body(GOT_QUESTION_FEEDBACK));
}

void ExerciseMediator::showDetails(const std::shared_ptr<Exercise>& exercise)
{
    const auto& navigation = proxy<LumioProxy>();
    ExerciseDetails details{.exerciseTitle = breadcrumb(navigation),
                            .courseClass = navigation.selectedCourseNode().attribute("class")};
    details.isFirstExercise =
        navigation.selectedExerciseNode() == navigation.selectedUnitNode().child("exercise");

    // Without a run the fields below keep their defaults. The exercise may be null, so it is read
    // only inside this branch.
    if (const auto* run = ExerciseProxy::of(exercise)) {
        details.isMarked = run->exerciseMarked();
        details.hasExerciseFeedback = run->hasExerciseFeedback();
        details.hasQuestionFeedback = run->hasQuestionFeedback();
        details.noMarking = exercise->hasNoMarking();
        details.hasQuestions = exercise->hasQuestions();
        details.hasPrintStylesheet = exercise->hasPrintStylesheet();
        details.hasVideoScript = exercise->hasVideoScript();
        // An exercise without a rule gives an empty link.
        details.ruleLink = exercise->getRule().value_or("");
        details.timerTotalTime = exercise->getTotalTimerTime();
        details.timerSectionLabels = exercise->getTimerSectionLabels();
    }
    // The whole set is replaced each time, so nothing of an earlier exercise lingers.
    view().setDetails(details);
}

} // namespace lumio
