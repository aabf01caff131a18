#pragma once

#include "framework/lumio/vo/ExerciseMark.h"

namespace controls {

/// What happened to a player. Only a media player that has started to play bubbles one, so that the screen
/// can silence its other sounds; the other types are reported by the player's own signals.
struct VideoEvent {
    static constexpr char VIDEO_READY[] = "videoReady";
    static constexpr char VIDEO_PLAYED[] = "videoPlayed";
    static constexpr char VIDEO_PAUSED[] = "videoPaused";
    /// No player raises the last three.
    static constexpr char VIDEO_STOPPED[] = "videoStopped";
    static constexpr char VIDEO_COMPLETE[] = "videoComplete";
    static constexpr char VIDEO_CLICK[] = "videoClick";

    const char* type = VIDEO_PLAYED;
    bool bubbles = false;
};

/// One stretch of viewing: its whole seconds and the video's exercise, with no counts.
struct VideoScoreEvent {
    static constexpr char VIDEO_SCORE[] = "videoScore";

    lumio::ExerciseMark exerciseMark;
    bool bubbles = false;
};

} // namespace controls
