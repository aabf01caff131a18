#pragma once

#include <future>

namespace ui {

/// Registers the fonts that travel inside the application and makes Roboto, with Chinese glyphs behind it,
/// the default. Repeated calls do nothing.
void loadEmbeddedFonts();

/// Begins the part of `loadEmbeddedFonts` that reads the fonts, on a thread of its own, so that the window
/// can be made meanwhile; `loadEmbeddedFonts` then waits for it. Needs the application object.
std::future<void> readEmbeddedFonts();

} // namespace ui
