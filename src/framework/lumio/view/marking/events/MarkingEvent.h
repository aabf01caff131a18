#pragma once

#include <QString>

namespace lumio {

/// One of the three ways on from a marking. "seeAnswers" is also announced on the exercise's document, once
/// the correct answers are shown, so that its rich texts reveal what they held back.
struct MarkingEvent {
    static constexpr char TRY_AGAIN[] = "tryAgain";
    static constexpr char SEE_ANSWERS[] = "seeAnswers";
    static constexpr char MOVE_FORWARD[] = "moveForward";

    QString type;
};

} // namespace lumio
