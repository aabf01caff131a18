#pragma once

#include "framework/lumio/view/xhtmlexercise/components/behaviours/AnswerManagers.h"
#include "framework/lumio/view/xhtmlexercise/components/behaviours/ExerciseBehaviour.h"

namespace lumio {

/// Turns taps on answers, finished gaps, drops and choices into `SectionEvent`s. It knows which element
/// belongs to which question, but nothing of right and wrong. A locked answer is sent again when it is
/// tapped, for the sake of its feedback. Each kind of question has a manager of its own.
class AnswerableBehaviour final : public ExerciseBehaviour {
public:
    explicit AnswerableBehaviour(textLayout::XHTMLRichText& container);

private:
    friend class AnswerManager;

    void bind() override;

    ClickableAnswerManager m_clickableAnswerManager{*this};
    InputAnswerManager m_inputAnswerManager{*this};
    ErrorCorrectionAnswerManager m_errorCorrectionAnswerManager{*this};
    DropDownAnswerManager m_dropDownAnswerManager{*this};
};

} // namespace lumio
