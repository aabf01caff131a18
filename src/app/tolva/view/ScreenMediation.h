#pragma once

namespace tolva {

class ScreenView;

/// Hands a screen, at its mediator's registration, what its skin reads: the platform flags, the signed-in
/// learner and the configured date format.
void handScreenMembers(ScreenView& view);

} // namespace tolva
