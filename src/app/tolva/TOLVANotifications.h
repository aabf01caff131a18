#pragma once

#include "platform/mvc/Notification.h"
#include "platform/xml/Node.h"

/// The exam application's own notifications.
namespace tolva::TOLVANotifications {

/// A web address to open.
inline constexpr mvc::Name<QString> TOLVA_REGISTER{"tolva/tolva_register"};
/// The exercises to offer; the type is the caption of the pop-out.
inline constexpr mvc::Name<xml::NodeList> PRACTICE_ZONE_POPUP_SHOW{"tolva/practice_zone_popup_show"};
inline constexpr mvc::Name<> PRACTICE_ZONE_POPUP_HIDE{"tolva/practice_zone_popup_hide"};
/// A practice zone is on the stage and may soon show the pop-out.
inline constexpr mvc::Name<> PRACTICE_ZONE_POPUP_PREPARE{"tolva/practice_zone_popup_prepare"};

// Reserved: nothing sends or handles these
inline constexpr mvc::Name<> LOGIN_SUCCESS{"tolva/login_success"};
inline constexpr mvc::Name<> LOGIN_FAILURE{"tolva/login_failure"};

} // namespace tolva::TOLVANotifications
