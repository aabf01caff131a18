#pragma once

namespace ui {

/// How Qt Quick draws for the application, where Qt reads it from the environment; a value that is already
/// set there is kept. Call it before the application object is made.
void applyRenderSettings();

} // namespace ui
