/*
 * Names the messages that the framework's parts send one another, and ties each name to the type
 * of body that travels with it. Many are requests that `LumioFacade::mapCommands` binds to a
 * command, and a name in the past tense usually reports the outcome.
 * `LumioFacade::sendNotification` also hands the text of a name to the start-up state machine as
 * an action, so changing a string can affect more than the users of the constant.
 */
#pragma once

#include "platform/mvc/Notification.h"

#include <memory>

namespace amf {
class Value;
}
namespace textLayout {
class XHTML;
}
namespace xml {
class Node;
}

namespace lumio {

// These are only declared, which is enough to name them as bodies. Code that builds or reads such
// a body has to include its definition.
class Exercise;
class Href;
class LumioApplication;
struct DataLossWarning;
struct EnlargedImage;
struct ExerciseMark;
struct FeedbackRequest;
struct HintRequest;
struct LoadedDocument;
struct LoadFailure;
struct MenuLoadRequest;
struct QuestionAnswered;
struct QuestionClear;
struct QuestionNodeAnswer;
struct QuestionStringAnswer;
struct SmallFeedbackRequest;
struct UserUpdate;

/// The framework's notifications.
namespace LXNotifications {

// Start-up, framework life and local data
inline constexpr mvc::Name<LumioApplication*> STARTUP{"lx/startup"};
inline constexpr mvc::Name<> ACTIVITY_TIMER_RESET{"lx/activity_timer_reset"};
inline constexpr mvc::Name<> LUMIO_RESET{"lx/lumio_reset"};
// The request has a command in `mapCommands`; the report that follows it has none.
inline constexpr mvc::Name<QString> LANGUAGE_CHANGE{"lx/language_change"};
inline constexpr mvc::Name<QString> LANGUAGE_CHANGED{"lx/language_changed"};
/// The new value, null when it was cleared; the type is the key.
inline constexpr mvc::Name<QString> DATA_CHANGED{"lx/data_changed"};
// Unlike most pairs here, both of these are requests with a command of their own.
inline constexpr mvc::Name<QString> ITEM_DIRTY{"lx/item_dirty"};
inline constexpr mvc::Name<QString> ITEM_CLEAN{"lx/item_clean"};

// Network availability
inline constexpr mvc::Name<> NETWORK_CHECK_AVAILABILITY{"lx/network_check_availability"};
inline constexpr mvc::Name<> NETWORK_AVAILABLE{"lx/network_available"};
// Bound to the same command as LOGOUT and EXIT, so losing the network takes the learner through
// the logout path.
inline constexpr mvc::Name<> NETWORK_UNAVAILABLE{"lx/network_unavailable"};

// Documents
inline constexpr mvc::Name<MenuLoadRequest> MENU_XHTML_LOAD{"lx/menu_xhtml_load"};
inline constexpr mvc::Name<std::shared_ptr<textLayout::XHTML>> MENU_XHTML_LOADED{"lx/menu_xhtml_loaded"};
// Carries no body and hence no reason, whereas XHTML_LOAD_IOERROR brings a `LoadFailure`.
inline constexpr mvc::Name<> MENU_XHTML_NOT_LOADED{"lx/menu_xhtml_not_loaded"};
// Needs no `MenuLoadRequest`, so the sender does not have to know what was loaded before.
inline constexpr mvc::Name<> MENU_XHTML_RELOAD{"lx/menu_xhtml_reload"};
inline constexpr mvc::Name<std::shared_ptr<Href>> XHTML_LOAD{"lx/xhtml_load"};
inline constexpr mvc::Name<LoadedDocument> XHTML_LOADED{"lx/xhtml_loaded"};
inline constexpr mvc::Name<LoadFailure> XHTML_LOAD_IOERROR{"lx/xhtml_load_ioerror"};

// Session, scores and the learner's record
inline constexpr mvc::Name<> SESSION_START{"lx/session_start"};
inline constexpr mvc::Name<amf::Value> SESSION_STARTED{"lx/session_started"};
inline constexpr mvc::Name<> SESSION_STOP{"lx/session_stop"};
inline constexpr mvc::Name<amf::Value> SESSION_STOPPED{"lx/session_stopped"};
inline constexpr mvc::Name<std::shared_ptr<ExerciseMark>> SCORE_WRITE{"lx/score_write"};
// The only report in this group with a command of its own; the ones for the session and the user
// have none in `mapCommands`.
inline constexpr mvc::Name<amf::Value> SCORE_WRITTEN{"lx/score_written"};
inline constexpr mvc::Name<UserUpdate> USER_UPDATE{"lx/user_update"};
inline constexpr mvc::Name<amf::Value> USER_UPDATED{"lx/user_updated"};

// Selection and navigation in the course menu
/// The type names the attribute that holds the file to open; "href" when it is empty.
inline constexpr mvc::Name<xml::Node> SELECTED_NODE_CHANGE{"lx/selected_node_change"};
inline constexpr mvc::Name<xml::Node> SELECTED_NODE_CHANGED{"lx/selected_node_changed"};
inline constexpr mvc::Name<> SELECTED_NODE_UP{"lx/selected_node_up"};
// No command is bound to this or to COURSE_STARTED in `mapCommands`, so adding one there would
// introduce a new reaction.
inline constexpr mvc::Name<xml::Node> COURSE_START{"lx/course_start"};
inline constexpr mvc::Name<xml::Node> COURSE_STARTED{"lx/course_started"};
inline constexpr mvc::Name<std::shared_ptr<Href>> PDF_SHOW{"lx/pdf_show"};
inline constexpr mvc::Name<std::shared_ptr<Href>> IMAGE_SHOW{"lx/image_show"};
inline constexpr mvc::Name<> EXERCISE_SHOW_NEXT{"lx/exercise_show_next"};
inline constexpr mvc::Name<> EXERCISE_SHOW_PREVIOUS{"lx/exercise_show_previous"};
// The body is a signed number, while the two names above carry nothing because the direction is in
// the name.
inline constexpr mvc::Name<int> EXERCISE_SHOW_OFFSET{"lx/exercise_show_offset"};
inline constexpr mvc::Name<> EXERCISE_RESTART{"lx/exercise_restart"};

// Running an exercise
inline constexpr mvc::Name<std::shared_ptr<Exercise>> EXERCISE_START{"lx/exercise_start"};
// Bodies in this group are mostly shared pointers, so a handler that keeps one also keeps the
// exercise alive.
inline constexpr mvc::Name<std::shared_ptr<Exercise>> EXERCISE_STARTED{"lx/exercise_started"};
inline constexpr mvc::Name<> EXERCISE_STOP{"lx/exercise_stop"};
inline constexpr mvc::Name<std::shared_ptr<Exercise>> EXERCISE_STOPPED{"lx/exercise_stopped"};
inline constexpr mvc::Name<std::shared_ptr<Exercise>> EXERCISE_TRY_AGAIN{"lx/exercise_try_again"};
inline constexpr mvc::Name<std::shared_ptr<Href>> EXERCISE_PRINT{"lx/exercise_print"};
inline constexpr mvc::Name<> EXERCISE_PRINTED{"lx/exercise_printed"};
// An answer comes either as a node or as a string. The two bodies differ in type, and each has its
// own command.
inline constexpr mvc::Name<QuestionNodeAnswer> QUESTION_NODE_ANSWER{"lx/question_node_answer"};
inline constexpr mvc::Name<QuestionStringAnswer> QUESTION_STRING_ANSWER{"lx/question_string_answer"};
// The body is the exercise, not an answer as in the two names above.
inline constexpr mvc::Name<std::shared_ptr<Exercise>> QUESTION_INCORRECT_ANSWER{
    "lx/question_incorrect_answer"};
inline constexpr mvc::Name<QuestionClear> QUESTION_CLEAR{"lx/question_clear"};
inline constexpr mvc::Name<QuestionAnswered> QUESTION_ANSWERED{"lx/question_answered"};
inline constexpr mvc::Name<QString> WORD_CLICK{"lx/word_click"};
// From here to MARKING_SHOWN, `mapCommands` binds no command.
inline constexpr mvc::Name<QString> AUDIO_PLAYED{"lx/audio_played"};
inline constexpr mvc::Name<bool> GOT_QUESTION_FEEDBACK{"lx/got_question_feedback"};
inline constexpr mvc::Name<> ANSWERS_SHOW{"lx/answers_show"};
inline constexpr mvc::Name<std::shared_ptr<Exercise>> MARKING_SHOWN{"lx/marking_shown"};

// Pop-up windows
inline constexpr mvc::Name<std::shared_ptr<Exercise>> MARKING_SHOW{"lx/marking_show"};
inline constexpr mvc::Name<FeedbackRequest> FEEDBACK_SHOW{"lx/feedback_show"};
// The text is "lx/tip_show" and does not follow the constant. Anything that matches by text, such
// as a transition of the state machine, has to use that form.
inline constexpr mvc::Name<SmallFeedbackRequest> SMALL_FEEDBACK_SHOW{"lx/tip_show"};
inline constexpr mvc::Name<QString> FEEDBACK_REMINDER_SHOW{"lx/feedback_reminder_show"};
// Has no body, so its command must find the exercise by itself, while FEEDBACK_SHOW brings a
// complete request.
inline constexpr mvc::Name<> EXERCISE_SHOW_FEEDBACK{"lx/exercise_show_feedback"};
inline constexpr mvc::Name<HintRequest> HINT_SHOW{"lx/hint_show"};
// Separate from IMAGE_SHOW, which takes an `Href` and runs a different command.
inline constexpr mvc::Name<EnlargedImage> IMAGE_ENLARGE{"lx/image_enlarge"};
inline constexpr mvc::Name<> RECORDER_SHOW{"lx/recorder_show"};
/// The type is the kind of loss.
inline constexpr mvc::Name<DataLossWarning> WARN_DATA_LOSS{"lx/warn_data_loss"};
inline constexpr mvc::Name<> CLOSE_ALL_POPUPS{"lx/close_all_popups"};

// Reserved: nothing sends or handles these
inline constexpr mvc::Name<> SESSION_UPDATED{"lx/session_updated"};
// Despite the likeness to SESSION_STOP, sending this runs no command.
inline constexpr mvc::Name<> COURSE_STOP{"lx/course_stop"};
inline constexpr mvc::Name<> COURSE_STOPPED{"lx/course_stopped"};
inline constexpr mvc::Name<> UNIT_START{"lx/unit_start"};
inline constexpr mvc::Name<> UNIT_STARTED{"lx/unit_started"};
inline constexpr mvc::Name<> UNIT_STOP{"lx/unit_stop"};
inline constexpr mvc::Name<> UNIT_STOPPED{"lx/unit_stopped"};
inline constexpr mvc::Name<> INVALID_PROGRESS_DATA{"lx/invalid_progress_data"};
inline constexpr mvc::Name<> TIMER_SETTING_SHOW{"lx/timer_setting_show"};
inline constexpr mvc::Name<> TIMER_START{"lx/timer_start"};
inline constexpr mvc::Name<> PROGRESS_SHOW{"lx/progress_show"};
inline constexpr mvc::Name<> SETTINGS_SHOW{"lx/settings_show"};

} // namespace LXNotifications

} // namespace lumio
