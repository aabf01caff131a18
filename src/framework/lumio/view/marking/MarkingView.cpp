#include "framework/lumio/view/marking/MarkingView.h"

#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/LumioProxy.h"
#include "platform/base/Logger.h"
#include "platform/ui/TitleWindow.h"

namespace lumio {

namespace {

const auto logger = base::Logger::of<MarkingMediator>();

} // namespace

/// The mediator has connected by now, so it acts before the window closes.
void MarkingView::onSkinAttached()
{
    // A look that has these labels shows the mark as it stands now.
    const struct {
        const char* part;
        const char* key;
        int value;
    } labels[] = {{"overallScoreLabel", "score", correctPercent()},
                  {"correctLabel", "correct", correctCount()},
                  {"wrongLabel", "wrong", incorrectCount()},
                  {"missedLabel", "missed", missedCount()}};
    for (const auto& label : labels) {
        if (QQuickItem* item = part(label.part))
            item->setProperty("text", copy(label.part, {{label.key, label.value}}));
    }
    for (const auto choice : {&MarkingView::tryAgain, &MarkingView::seeAnswers, &MarkingView::moveForward})
        base::on(this, choice, this, [this] { dispatch(*this, ui::CloseEvent()); });
}

void MarkingMediator::onRegister()
{
    ViewMediator::onRegister();
    on(&view(), &MarkingView::tryAgain,
       [] { sendNotification(LXNotifications::EXERCISE_TRY_AGAIN, proxy<LumioProxy>().currentExercise()); });
    on(&view(), &MarkingView::seeAnswers, [] { sendNotification(LXNotifications::ANSWERS_SHOW); });
    on(&view(), &MarkingView::moveForward, [] {
        logger.debug("The user clicked on next exercise");
        sendNotification(LXNotifications::EXERCISE_SHOW_NEXT);
    });
}

} // namespace lumio
