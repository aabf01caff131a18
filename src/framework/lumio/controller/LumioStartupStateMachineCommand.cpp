/*
 * Describes the start-up sequence as a table of states and hands it to a state machine that begins
 * at STATE_LOAD_COPY. The normal path runs through account, login, menu and session to
 * STATE_TITLE, while exits and several failures lead to STATE_ENDING. Loss of the network is
 * handled apart, by one transition that a loop adds to the states.
 */
#include "framework/lumio/controller/LumioStartupStateMachineCommand.h"

#include "framework/common/CommonNotifications.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/LXStates.h"
#include "framework/lumio/vo/Href.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/StateMachine.h"

namespace lumio {

void LumioStartupStateMachineCommand::execute(const mvc::Notification&)
{
    using namespace common::CommonNotifications;
    using namespace LXNotifications;
    using namespace LXStates;

    // Evaluated when it is called, not while the table is built, so it sees the sign-in attempt of
    // that moment.
    const auto isDirectLogin = [] { return shared<SignInAttempt>().isDirect; };
    mvc::StateMachine::Table states;
    states[STATE_LOAD_COPY] = {COPY_LOAD, {{COPY_LOADED, STATE_LOAD_ACCOUNT}}};
    states[STATE_LOAD_ACCOUNT] = {ACCOUNT_LOAD,
                                  {{ACCOUNT_LOADED, STATE_LOGIN}, {CONFIG_ERROR, STATE_ENDING}}};
    // When the login screen is in use the guard gives false, so a wrong login leaves the machine
    // in this state for another try.
    states[STATE_LOGIN].transitions = {{LOGGED_IN, STATE_LOAD_MENU},
                                       {EXITED, STATE_ENDING},
                                       {CONFIG_ERROR, STATE_ENDING},
                                       {INVALID_LOGIN, STATE_ENDING, isDirectLogin},
                                       {INVALID_DATA, STATE_ENDING, isDirectLogin}};
    states[STATE_LOAD_MENU] = {
        mvc::Notification(MENU_XHTML_LOAD, {}),
        {{MENU_XHTML_LOADED, STATE_START_SESSION}, {MENU_XHTML_NOT_LOADED, STATE_ENDING}}};
    states[STATE_START_SESSION] = {SESSION_START, {{SESSION_STARTED, STATE_TITLE}}};
    states[STATE_TITLE].transitions = {{LOGGED_OUT, STATE_LOAD_ACCOUNT}, {EXITED, STATE_ENDING}};
    states[STATE_ENDING] = {};

    // Must run before STATE_NO_NETWORK enters the table, or that state would get a transition to
    // itself.
    for (auto& state : states)
        state.transitions.append({NETWORK_UNAVAILABLE, STATE_NO_NETWORK});
    // Start-up begins again from the copy, whichever state was interrupted.
    states[STATE_NO_NETWORK].transitions = {{NETWORK_AVAILABLE, STATE_LOAD_COPY}};

    facade().registerMediator(std::make_unique<mvc::StateMachine>(states, STATE_LOAD_COPY));
}

} // namespace lumio
