/*
 * Holds the state names as constants, so that a misspelt name fails to compile, where misspelt
 * text would go unnoticed until the state machine ran.
 */
#pragma once

/// The states of the start-up state machine.
namespace lumio::LXStates {

inline constexpr char STATE_LOAD_COPY[] = "state_load_copy";
inline constexpr char STATE_LOAD_ACCOUNT[] = "state_load_account";
inline constexpr char STATE_LOGIN[] = "state_login";
inline constexpr char STATE_LOAD_MENU[] = "state_load_menu";
inline constexpr char STATE_START_SESSION[] = "state_start_session";
inline constexpr char STATE_NO_NETWORK[] = "state_no_network";
inline constexpr char STATE_TITLE[] = "state_title";
inline constexpr char STATE_ENDING[] = "state_ending";

} // namespace lumio::LXStates
