#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace base {

/// One default-constructed object of each type that is asked for. State that all instances of a class share
/// lives here instead of in a static, so that it ends with the application that owns it.
class SharedState {
public:
    template <class State>
    State& get()
    {
        std::shared_ptr<void>& state = m_states[typeid(State)];
        if (!state)
            state = std::make_shared<State>();
        return *static_cast<State*>(state.get());
    }

    void clear() { m_states.clear(); }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_states;
};

} // namespace base
