/*
 * Fills the two tables that drive the facade, and runs once, from its constructor. `mapViews`
 * decides which mediator `onViewAdded` creates for a view, and `mapCommands` decides which command
 * a notification starts. A new screen or request takes effect only when it has an entry here;
 * without one, a view gets no mediator.
 */
#include "framework/lumio/LumioFacade.h"

#include "framework/common/CommonNotifications.h"
#include "framework/common/controller/ConfigCommands.h"
#include "framework/common/controller/LoginCommands.h"
#include "framework/common/controller/SessionCommands.h"
#include "framework/common/view/error/ErrorView.h"
#include "framework/common/view/login/LoginMediator.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/controller/ApplicationCommands.h"
#include "framework/lumio/controller/ExerciseCommands.h"
#include "framework/lumio/controller/FeedbackCommands.h"
#include "framework/lumio/controller/ItemCommands.h"
#include "framework/lumio/controller/LumioStartupStateMachineCommand.h"
#include "framework/lumio/controller/SelectionCommands.h"
#include "framework/lumio/controller/WindowCommands.h"
#include "framework/lumio/controller/recorder/RecorderCommands.h"
#include "framework/lumio/view/DynamicView.h"
#include "framework/lumio/view/anmplayer/AnmPlayerView.h"
#include "framework/lumio/view/ending/EndingView.h"
#include "framework/lumio/view/marking/MarkingView.h"
#include "framework/lumio/view/nonetwork/NoNetworkView.h"
#include "framework/lumio/view/progress/ProgressMediators.h"
#include "framework/lumio/view/recorder/RecorderView.h"
#include "framework/lumio/view/recorder/WaveformMediator.h"
#include "framework/lumio/view/warning/WarningView.h"
#include "framework/lumio/view/xhtmlexercise/XHTMLExerciseMediator.h"

namespace lumio {

// The lookup goes by exact class and `mapView` assigns to the key, so a second entry for the same
// view would replace the first.
void LumioFacade::mapViews()
{
    // The system's screens
    mapView<common::ErrorView, common::ErrorMediator>();
    mapView<LoginView, common::LoginMediator>();
    mapView<EndingView, EndingMediator>();
    mapView<NoNetworkView, NoNetworkMediator>();

    // Exercises
    mapView<DynamicView, DynamicMediator>();
    mapView<XHTMLExerciseView, XHTMLExerciseMediator>();
    mapView<AnmPlayerView, AnmPlayerMediator>();
    mapView<MarkingView, MarkingMediator>();
    mapView<WarningView, WarningMediator>();

    // Progress
    mapView<ProgressView, ProgressMediator>();
    // Each of these views is a key of its own. The entry for `ProgressView` does not cover them,
    // and each one put on the stage gets its own mediator.
    mapView<ProgressCoverageView, ProgressCoverageMediator>();
    mapView<ProgressCompareView, ProgressCompareMediator>();
    mapView<ProgressAnalysisView, ProgressAnalysisMediator>();
    mapView<ProgressScoreView, ProgressScoreMediator>();

    // The recorder
    mapView<RecorderView, RecorderMediator>();
    mapView<WaveformView, WaveformMediator>();
}

// The three namespaces are opened together, so a name declared in two of them would be ambiguous
// here and would have to be qualified. Names may share a command, but each name is registered
// once.
void LumioFacade::mapCommands()
{
    using namespace common;
    using namespace CommonNotifications;
    using namespace LXNotifications;

    // Start-up and the application as a whole
    registerCommand<ConfigLoadCommand>(CONFIG_LOAD);
    // Waits for the report that the configuration is loaded, not for a request, so the start-up
    // states come after the settings.
    registerCommand<LumioStartupStateMachineCommand>(CONFIG_LOADED);
    registerCommand<CopyLoadCommand>(COPY_LOAD);
    registerCommand<AccountLoadCommand>(ACCOUNT_LOAD);
    registerCommand<LumioResetCommand>(LUMIO_RESET);
    registerCommand<LanguageChangeCommand>(LANGUAGE_CHANGE);
    registerCommand<ActivityTimerResetCommand>(ACTIVITY_TIMER_RESET);
    // `LumioApplication::launch` sends this at each activation of the process, so the command has
    // to cope with being run many times.
    registerCommand<NetworkCheckAvailability>(NETWORK_CHECK_AVAILABILITY);
    registerCommand<PerformanceLogCommand>(PERFORMANCE_LOG);
    // The braced list compiles only if all its names have the same body type. An error with a
    // different body needs a line of its own.
    for (const auto name : {LUMIO_ERROR, INVALID_DATA, INVALID_LOGIN, CONFIG_ERROR, ADD_USER_FAILED})
        registerCommand<ShowErrorCommand>(name);

    // Documents
    registerCommand<MenuXHTMLLoadCommand>(MENU_XHTML_LOAD);
    registerCommand<MenuXHTMLReloadCommand>(MENU_XHTML_RELOAD);
    registerCommand<XHTMLLoadCommand>(XHTML_LOAD);

    // The learner, the session and scores
    registerCommand<AddUserCommand>(ADD_USER);
    registerCommand<UpdateUserCommand>(USER_UPDATE);
    registerCommand<LoginCommand>(LOGIN);
    // NETWORK_UNAVAILABLE carries no body, so the other names in the list must carry none either.
    // The command cannot learn from a body which of the three started it.
    for (const auto name : {LOGOUT, EXIT, NETWORK_UNAVAILABLE})
        registerCommand<LogoutCommand>(name);
    registerCommand<SessionStartCommand>(SESSION_START);
    registerCommand<SessionStopCommand>(SESSION_STOP);
    registerCommand<ScoreWriteCommand>(SCORE_WRITE);
    // Both ends of writing a score have a command. For the session only the requests do, so
    // SESSION_STARTED and SESSION_STOPPED start nothing here.
    registerCommand<ScoreWrittenCommand>(SCORE_WRITTEN);
    registerCommand<MemoryWriteCommand>(WRITE_MEMORY);

    // Selection and menu items
    registerCommand<SelectedNodeChangeCommand>(SELECTED_NODE_CHANGE);
    registerCommand<SelectedNodeUpCommand>(SELECTED_NODE_UP);
    // Next, previous and offset are three separate commands, so a change to how one moves through
    // the menu does not reach the others by itself.
    registerCommand<ExerciseShowNextCommand>(EXERCISE_SHOW_NEXT);
    registerCommand<ExerciseShowPreviousCommand>(EXERCISE_SHOW_PREVIOUS);
    registerCommand<ExerciseShowOffsetCommand>(EXERCISE_SHOW_OFFSET);
    registerCommand<ExerciseRestartCommand>(EXERCISE_RESTART);
    registerCommand<PdfShowCommand>(PDF_SHOW);
    registerCommand<ImageShowCommand>(IMAGE_SHOW);

    // Running an exercise
    registerCommand<ExerciseStartCommand>(EXERCISE_START);
    // Start, stop and try again are bound as requests; EXERCISE_STARTED and EXERCISE_STOPPED start
    // no command.
    registerCommand<ExerciseStopCommand>(EXERCISE_STOP);
    registerCommand<ExerciseTryAgainCommand>(EXERCISE_TRY_AGAIN);
    registerCommand<ExerciseShowFeedbackCommand>(EXERCISE_SHOW_FEEDBACK);
    registerCommand<ExercisePrintCommand>(EXERCISE_PRINT);
    registerCommand<QuestionNodeAnswerCommand>(QUESTION_NODE_ANSWER);
    registerCommand<QuestionStringAnswerCommand>(QUESTION_STRING_ANSWER);
    registerCommand<QuestionClearCommand>(QUESTION_CLEAR);
    registerCommand<QuestionIncorrectAnswerCommand>(QUESTION_INCORRECT_ANSWER);
    registerCommand<ItemDirtyCommand>(ITEM_DIRTY);
    registerCommand<ItemCleanCommand>(ITEM_CLEAN);
    registerCommand<WordClickCommand>(WORD_CLICK);

    // Windows
    registerCommand<FeedbackShowCommand>(FEEDBACK_SHOW);
    // Answers to the text "lx/tip_show".
    registerCommand<SmallFeedbackShowCommand>(SMALL_FEEDBACK_SHOW);
    registerCommand<HintShowCommand>(HINT_SHOW);
    registerCommand<FeedbackReminderShowCommand>(FEEDBACK_REMINDER_SHOW);
    registerCommand<MarkingShowCommand>(MARKING_SHOW);
    // One command serves every kind of loss, which it can tell apart by the notification's type.
    registerCommand<WarningShowCommand>(WARN_DATA_LOSS);
    registerCommand<ImageEnlargeCommand>(IMAGE_ENLARGE);
    registerCommand<CloseAllPopUpsCommand>(CLOSE_ALL_POPUPS);

    // The recorder
    registerCommand<RecorderShowCommand>(RECORDER_SHOW);
    // `RecorderNotifications` is not among the namespaces opened above, hence the qualified names.
    registerCommand<CutWaveformCommand>(RecorderNotifications::CUT_WAVEFORM);
    registerCommand<ClearWaveformCommand>(RecorderNotifications::CLEAR_WAVEFORM);
    registerCommand<CompareToCommand>(RecorderNotifications::COMPARE_TO);
    // The recorder follows the progress of the login rather than the requests: LOGOUT and LOGIN
    // already have commands above, while LOGGING_OUT stops the recorder and LOGGED_IN hands it
    // over.
    registerCommand<StopRecorderCommand>(LOGGING_OUT);
    registerCommand<HandOverRecorderCommand>(LOGGED_IN);
}

} // namespace lumio
