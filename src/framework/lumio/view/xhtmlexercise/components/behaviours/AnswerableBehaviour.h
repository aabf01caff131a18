#pragma once

#include "framework/lumio/view/xhtmlexercise/components/behaviours/ExerciseBehaviour.h"

namespace textLayout {
class InputElement;
class SelectElement;
struct DraggedItem;
} // namespace textLayout

namespace lumio {

struct AnswerPlace;

/// Turns taps on answers, finished gaps, drops and choices into `SectionEvent`s. It knows which element
/// belongs to which question, but nothing of right and wrong. A locked answer is sent again when it is
/// tapped, for the sake of its feedback.
class AnswerableBehaviour final : public ExerciseBehaviour {
public:
    using ExerciseBehaviour::ExerciseBehaviour;

private:
    /// A question, and one of the nodes at which it is answered.
    struct Slot {
        std::shared_ptr<Question> question;
        xml::Node node;
    };

    void bind() override;
    /// Hands the question to the binding of its type.
    void onQuestionImportComplete(const std::shared_ptr<Question>& question);
    void bindClickableAnswers(const std::shared_ptr<Question>& question);
    void bindGap(const Slot& slot, textLayout::InputElement& gap);
    void bindErrorCorrection(const Slot& slot, textLayout::InputElement& gap);
    void bindDropDown(const Slot& slot, textLayout::SelectElement& dropDown);

    void onAnswerClicked(const Slot& slot, textLayout::InputElement& gap);
    void onAnswerSubmitted(const Slot& slot, textLayout::InputElement& gap);
    static void onErrorCorrectionTextClick(const Slot& slot, textLayout::InputElement& gap);
    void submitDropDown(const Slot& slot, textLayout::SelectElement& dropDown);
    void lockLater(const textLayout::DraggedItem& item);

    /// The first answer of the question that names `node`; null when none does.
    std::shared_ptr<Answer> answerFor(const Question& question, const xml::Node& node) const;
    AnswerPlace getElementBounds(const text::FlowElement& element) const;
};

} // namespace lumio
