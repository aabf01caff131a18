#pragma once

#include "platform/mvc/Notification.h"
#include "platform/xml/Node.h"

#include <QMap>
#include <QPointer>
#include <QQuickItem>

#include <functional>
#include <memory>
#include <optional>

/// The bodies of the notifications that a running exercise sends.
namespace lumio {

class Answer;
class Exercise;
class Feedback;
class Question;

/// Where an answer stands on the screen.
struct AnswerPlace {
    /// In the coordinates of `container`; none when the answer is not laid out.
    std::optional<QRectF> bounds;
    /// The rich text that shows the answer.
    QPointer<QQuickItem> container;
};

/// Names one gap, drop-down or tapped node of a question.
struct AnswerSlot {
    std::shared_ptr<Exercise> exercise;
    std::shared_ptr<Question> question;
    xml::Node key;
    /// The node is locked: nothing is recorded for it, but it may still give feedback.
    bool disabled = false;
    AnswerPlace place;
};

struct QuestionNodeAnswer : AnswerSlot {
    std::shared_ptr<Answer> nodeAnswer;
};

struct QuestionStringAnswer : AnswerSlot {
    QString answerString;
};

struct QuestionClear : AnswerSlot {};

struct QuestionAnswered {
    std::shared_ptr<Question> question;
    /// The answer is not to be shown as right or wrong yet.
    bool delayedMarking = false;
};

/// What stands for a "{{=name}}" of a feedback: plain text, or the markup of a node of the exercise, which
/// shows as that node would.
struct Substitution {
    QString text;
    bool isMarkup = false;
};

struct FeedbackRequest {
    std::shared_ptr<Exercise> exercise;
    std::shared_ptr<Feedback> feedback;
    /// What stands for each "{{=name}}" in the feedback.
    QMap<QString, Substitution> substitutions;
    /// The answer that brought the feedback; none for the feedback of the whole exercise.
    AnswerPlace place;
};

/// A bubble by the answer, which needs its place.
struct SmallFeedbackRequest : FeedbackRequest {};

struct HintRequest {
    std::shared_ptr<Exercise> exercise;
    std::shared_ptr<Question> question;
};

struct EnlargedImage {
    QString source;
    double width = 0;
    double height = 0;
};

/// Asks before work is lost. The notification's type is one of the four kinds.
struct DataLossWarning {
    static constexpr char LOSE_ANSWERS[] = "lose_answers";
    static constexpr char FEEDBACK_NOT_SEEN[] = "feedback_not_seen";
    static constexpr char CHANGES_NOT_SAVED[] = "changes_not_saved";
    static constexpr char RECORDING_NOT_SAVED[] = "recording_not_saved";

    /// The step that was held back; sent again when the learner chooses to go on.
    std::optional<mvc::Notification> held;
    /// For unsaved changes: a text in place of the usual one, and what "yes" does.
    QString message;
    std::function<void()> func;
};

} // namespace lumio
