#pragma once

#include "framework/lumio/view/base/LumioMediator.h"
#include "framework/lumio/view/exercise/ExerciseView.h"

namespace lumio {

class Exercise;

/// Shows the selected exercise, and keeps the screen's buttons in step with its run.
class ExerciseMediator final : public ViewMediator<ExerciseView> {
public:
    using ViewMediator::ViewMediator;

    void onRegister() override;
    void onRemove() override;
    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& note) override;

protected:
    void onXHTMLLoadIOError(const LoadFailure& failure) override;

private:
    void connectView();
    void describeLaunch();
    void loadSelection();
    void showDetails(const std::shared_ptr<Exercise>& exercise);
    static void leave(const mvc::Notification& step);
};

} // namespace lumio
