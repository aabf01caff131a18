#pragma once

#include "platform/mvc/Notification.h"

#include <memory>

namespace amf {
class Value;
}

namespace common {

struct LoginEvent;
struct LumioError;
struct MemoryEvent;
struct PerformanceLog;

/// The notifications of configuration, sign-in, errors and logging.
namespace CommonNotifications {

// Configuration, copy texts and account
inline constexpr mvc::Name<> CONFIG_LOAD{"config_load"};
inline constexpr mvc::Name<> CONFIG_LOADED{"config_loaded"};
inline constexpr mvc::Name<> COPY_LOAD{"copy_load"};
inline constexpr mvc::Name<> COPY_LOADED{"copy_loaded"};
inline constexpr mvc::Name<> ACCOUNT_LOAD{"account_load"};
inline constexpr mvc::Name<> ACCOUNT_LOADED{"account_loaded"};

// Signing in and out
inline constexpr mvc::Name<LoginEvent> LOGIN{"login"};
inline constexpr mvc::Name<amf::Value> LOGGED_IN{"logged_in"};
inline constexpr mvc::Name<LoginEvent> ADD_USER{"add_user"};
inline constexpr mvc::Name<> ADDED_USER{"added_user"};
inline constexpr mvc::Name<> CONFIRM_NEW_USER{"confirm_new_user"};
inline constexpr mvc::Name<> UPDATE_FAILED{"update_failed"};
inline constexpr mvc::Name<> LOGOUT{"logout"};
/// Before anything is reset: the last chance to write the score of a running activity.
inline constexpr mvc::Name<> LOGGING_OUT{"logging_out"};
inline constexpr mvc::Name<> LOGGED_OUT{"logged_out"};
inline constexpr mvc::Name<> EXIT{"exit"};
inline constexpr mvc::Name<> EXITED{"exited"};

// Each of these opens the error dialog. The record may be null; the type "warning" softens the title.
inline constexpr mvc::Name<std::shared_ptr<LumioError>> LUMIO_ERROR{"lumio_error"};
inline constexpr mvc::Name<std::shared_ptr<LumioError>> CONFIG_ERROR{"config_error"};
inline constexpr mvc::Name<std::shared_ptr<LumioError>> INVALID_LOGIN{"invalid_login"};
inline constexpr mvc::Name<std::shared_ptr<LumioError>> INVALID_DATA{"invalid_data"};
inline constexpr mvc::Name<std::shared_ptr<LumioError>> ADD_USER_FAILED{"added_user_failed"};

// Logging and memory
inline constexpr mvc::Name<QString> TRACE_NOTICE{"trace_notice"};
inline constexpr mvc::Name<QString> TRACE_WARNING{"trace_warning"};
inline constexpr mvc::Name<QString> TRACE_ERROR{"trace_error"};
inline constexpr mvc::Name<PerformanceLog> PERFORMANCE_LOG{"performance_log"};
inline constexpr mvc::Name<MemoryEvent> WRITE_MEMORY{"write_memory"};

// Swipes, with their horizontal offset
inline constexpr mvc::Name<int> GESTURE_SWIPE_LEFT{"gesture_swipe_left"};
inline constexpr mvc::Name<int> GESTURE_SWIPE_RIGHT{"gesture_swipe_right"};

// Reserved: nothing sends or handles these
inline constexpr mvc::Name<> COPY_ERROR{"copy_error"};
inline constexpr mvc::Name<> PROGRESS_LOAD_ERROR{"progress_load_error"};
inline constexpr mvc::Name<> DICTIONARIES_LOADED{"dictionaries_loaded"};
inline constexpr mvc::Name<> CHART_TEMPLATES_LOADED{"chart_templates_loaded"};

} // namespace CommonNotifications

} // namespace common
