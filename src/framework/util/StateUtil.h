#pragma once

#include "platform/ui/SkinnableComponent.h"

namespace util::StateUtil {

/// A state is only a name in `currentState`, to which the skin binds, so all there is to do is to enter the
/// default one.
inline void addStates(ui::SkinnableComponent& component, const QStringList& states,
                      bool firstStateIsDefault = false)
{
    if (firstStateIsDefault && !states.isEmpty())
        component.setCurrentState(states.first());
}

} // namespace util::StateUtil
