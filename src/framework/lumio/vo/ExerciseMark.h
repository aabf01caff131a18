#pragma once

#include "platform/base/Numbers.h"

#include <QString>

namespace lumio {

/// The record of one finished activity.
struct ExerciseMark {
    int correctCount = 0;
    int incorrectCount = 0;
    int missedCount = 0;
    int coverage = 0;
    /// In whole seconds.
    int duration = 0;
    /// The exercise has questions but is not marked.
    bool noMarking = false;
    QString UID;

    int totalQuestions() const { return correctCount + incorrectCount + missedCount; }
    /// -1 when there is nothing to mark.
    int correctPercent() const { return isMarkable() ? percent(correctCount) : -1; }
    int incorrectPercent() const { return isMarkable() ? percent(incorrectCount) : 0; }
    int missedPercent() const { return isMarkable() ? percent(missedCount) : 0; }

private:
    bool isMarkable() const { return totalQuestions() > 0 && !noMarking; }
    int percent(int count) const { return base::roundToInt(100.0 * count / totalQuestions()); }
};

} // namespace lumio
