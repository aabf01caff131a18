#pragma once

#include "framework/lumio/view/recorder/events/RecorderEvents.h"
#include "framework/lumio/vo/ExerciseRequests.h"

#include <variant>

namespace text {
class FlowElement;
}

/// What bubbles up from the rich texts of an exercise to its view and beyond.
namespace lumio {

/// The learner has answered at the node `key`, or has emptied it.
struct SectionEvent {
    struct Cleared {};

    std::shared_ptr<Question> question;
    std::variant<Cleared, std::shared_ptr<Answer>, QString> answerOrString;
    xml::Node key;
    AnswerPlace place;
};

/// A tap on text that is no answer, in the section where that counts as a mistake.
struct IncorrectAnswerEvent {};

struct FeedbackEvent {
    std::shared_ptr<Feedback> feedback;
};

struct HintEvent {
    std::shared_ptr<Question> question;
};

struct ImageEvent {
    EnlargedImage image;
};

struct DictionaryEvent {
    QString word;
};

/// Bubbles from the render flow of `flowElement`. Any class but "correct" and "incorrect" takes its icon
/// away.
struct MarkingOverlayEvent {
    text::FlowElement* flowElement = nullptr;
    QString markingClass;
};

} // namespace lumio
