#pragma once

namespace controls {

/// Bubbles up from a media player that has started to play, so that the screen can silence its other sounds.
struct VideoEvent {};

} // namespace controls
