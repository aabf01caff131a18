#pragma once

#include "framework/lumio/view/base/LumioMediator.h"
#include "framework/lumio/view/xhtmlexercise/components/XHTMLExerciseView.h"

namespace lumio {

class ExerciseProxy;
struct QuestionAnswered;
struct SectionEvent;

/// Sends what the learner does in an exercise to the model, and shows what the model makes of it.
class XHTMLExerciseMediator final : public ViewMediator<XHTMLExerciseView> {
public:
    using ViewMediator::ViewMediator;

    void onRegister() override;
    void onRemove() override;
    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& note) override;

private:
    /// The view, as far as the mediator needs to know it.
    IExerciseView& exerciseView() { return view(); }
    void showCourseCaption();
    void forwardAnswer(const SectionEvent& event);
    void showAnswer(ExerciseProxy& run, const QuestionAnswered& answered);
    void showCorrectAnswers(ExerciseProxy& run);
    void showMarked(ExerciseProxy& run);
};

} // namespace lumio
