#pragma once

#include "platform/mvc/Notifier.h"

namespace xml {
class Node;
}

/// The commands that move the learner's selection in the course menu.
namespace lumio {

/// Selects a course, a unit or an exercise. A PDF or a picture is opened instead, and the selection stays.
class SelectedNodeChangeCommand final : public mvc::Command {
    void execute(const mvc::Notification& note) override;
    static void openItem(const xml::Node& item, const QString& attribute);
};

class SelectedNodeUpCommand final : public mvc::Command {
    void execute(const mvc::Notification& note) override;
};

class ExerciseShowNextCommand final : public mvc::Command {
    void execute(const mvc::Notification& note) override;
};

class ExerciseShowPreviousCommand final : public mvc::Command {
    void execute(const mvc::Notification& note) override;
};

/// Goes to a neighbouring exercise. Past the last one it goes up, or ends a run that was started for just
/// these.
class ExerciseShowOffsetCommand final : public mvc::Command {
    void execute(const mvc::Notification& note) override;
    static bool isRunOver();
    static void endRun();
};

class ExerciseRestartCommand final : public mvc::Command {
    void execute(const mvc::Notification& note) override;
};

/// Asks the running exercise whether `step` may take the learner away from it, and if so closes every pop-up.
/// A refused step comes again once the learner has agreed to the warning. False when no exercise is running.
bool prepareToLeaveExercise(mvc::Facade& facade, const mvc::Notification& step);

} // namespace lumio
