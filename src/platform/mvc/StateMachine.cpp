/*
 * Moves between the states of a fixed table as actions arrive; an action that the current state
 * does not list changes nothing.
 */
#include "platform/mvc/StateMachine.h"

namespace mvc {

StateMachine::StateMachine(Table states, QString initialState)
    : Mediator(NAME), m_states(std::move(states)), m_initial(std::move(initialState))
{
}

void StateMachine::handleNotification(const Notification& note)
{
    const State state = m_states.value(m_current);
    // Order counts: of two transitions for one action, the first whose guard passes wins.
    for (const Transition& transition : state.transitions) {
        if (transition.action == note.type() && (!transition.guard || transition.guard()))
            return enter(transition.target);
    }
}

void StateMachine::enter(const QString& state)
{
    if (const auto entering = m_states.value(state).entering)
        sendNotification(*entering);
    // Set before CHANGED goes out, so its handlers already see the new state.
    m_current = state;
    sendNotification(CHANGED, state, state);
}

} // namespace mvc
