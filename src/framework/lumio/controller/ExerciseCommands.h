#pragma once

#include "platform/mvc/Notifier.h"

/// The life of an exercise in the model. Commands for an exercise that is not running do nothing.
namespace lumio {

/// Stops the running exercise first.
struct ExerciseStartCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

/// Writes the score of an exercise that the marking window never shows.
struct ExerciseStopCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

struct ExerciseTryAgainCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

struct ExerciseShowFeedbackCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

struct QuestionNodeAnswerCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

/// Matches typed text against the question's answers.
struct QuestionStringAnswerCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

struct QuestionClearCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

struct QuestionIncorrectAnswerCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

struct ItemDirtyCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

struct ItemCleanCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

/// Opens the results server's print page in the browser.
struct ExercisePrintCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

/// Looks the word up in the browser, once for each press of the Control key.
struct WordClickCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

} // namespace lumio
