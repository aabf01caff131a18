#pragma once

namespace ui {

/// Registers the fonts that travel inside the application and makes Roboto, with Chinese glyphs behind it,
/// the default. Repeated calls do nothing.
void loadEmbeddedFonts();

} // namespace ui
