/*
 * Fills the summary's labels from the mark and translates the learner's choice into an application
 * notification. A choice travels from the view through its chosen signal to the mediator, and the
 * view then asks for its window to be closed.
 */
#include "framework/lumio/view/marking/MarkingView.h"

#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/LumioProxy.h"
#include "platform/base/Logger.h"
#include "platform/ui/TitleWindow.h"

namespace lumio {

namespace {

const auto logger = base::Logger::of<MarkingMediator>();

} // namespace

void MarkingView::choose(const MarkingEvent& event)
{
    emit chosen(event);
    dispatch(*this, ui::CloseEvent());
}

void MarkingView::onSkinAttached()
{
    // A look that has these labels shows the mark as it stands now.
    const struct {
        // The part's name is also the id of its copy text, and the key names the placeholder that
        // the value replaces.
        const char* part;
        const char* key;
        int value;
    } labels[] = {{"overallScoreLabel", "score", correctPercent()},
                  {"correctLabel", "correct", correctCount()},
                  {"wrongLabel", "wrong", incorrectCount()},
                  {"missedLabel", "missed", missedCount()}};
    // The values were read when the skin attached, so the mark must be in place by then; a later
    // change does not reach the labels.
    for (const auto& label : labels) {
        if (QQuickItem* item = part(label.part))
            item->setProperty("text", copy(label.part, {{label.key, label.value}}));
    }
}

void MarkingMediator::onRegister()
{
    ViewMediator::onRegister();
    // Trying again sends the current exercise along, looked up at the moment of the choice; the
    // other two notifications carry no body.
    on(&view(), &MarkingView::chosen, [](const MarkingEvent& event) {
        if (event.type == MarkingEvent::TRY_AGAIN) {
            sendNotification(LXNotifications::EXERCISE_TRY_AGAIN, proxy<LumioProxy>().currentExercise());
        } else if (event.type == MarkingEvent::SEE_ANSWERS) {
            sendNotification(LXNotifications::ANSWERS_SHOW);
        } else if (event.type == MarkingEvent::MOVE_FORWARD) {
            logger.debug("The user clicked on next exercise");
            sendNotification(LXNotifications::EXERCISE_SHOW_NEXT);
        }
    });
}

} // namespace lumio
