/*
 * Words the warning for each kind of loss, sizes its body from the stage and carries out the
 * learner's answer. An answer raises one signal with two handlers: the mediator's changes the
 * exercise state or sends notifications, and the view's own then dispatches the close event. A
 * notification held in the body goes out only with the answer that gives the work up.
 */
#include "framework/lumio/view/warning/WarningView.h"

#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/RecorderNotifications.h"
#include "framework/lumio/model/ExerciseProxy.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TitleWindow.h"

namespace lumio {

QString WarningView::message() const
{
    if (type == DataLossWarning::LOSE_ANSWERS)
        return copy("loseAnswerWarning");
    if (type == DataLossWarning::FEEDBACK_NOT_SEEN)
        return copy("feedbackWarning");
    // Only this type lets the body bring its own wording.
    if (type == DataLossWarning::CHANGES_NOT_SAVED)
        return body.message.isEmpty() ? copy("loseChangesWarning") : body.message;
    if (type == DataLossWarning::RECORDING_NOT_SAVED)
        return copy("loseRecordingWarning");
    return {};
}

QString WarningView::losingAnswer() const
{
    if (type == DataLossWarning::FEEDBACK_NOT_SEEN)
        return "noButton";
    if (type == DataLossWarning::LOSE_ANSWERS || type == DataLossWarning::CHANGES_NOT_SAVED ||
        type == DataLossWarning::RECORDING_NOT_SAVED)
        return "yesButton";
    return {};
}

QSizeF WarningView::bodySize() const
{
    if (!isOnStage())
        return {280, 80};
    const QQuickItem& space = stage().root();
    // A stage of 1000 by 600 gives 500 by 270, while one of 400 by 150 falls back to 280 by 80.
    return {std::max(280.0, space.width() * 0.5), std::max(80.0, space.height() * 0.45)};
}

void WarningView::onAddedToStage()
{
    // The size is computed at each read, so bindings learn of a resized stage only through this
    // signal.
    for (const auto change : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
        base::on(&stage().root(), change, this, [this] { emit bodySizeChanged(); });
    emit bodySizeChanged();
}

/// The mediator has connected by now, so it acts before the window closes.
void WarningView::onSkinAttached()
{
    base::on(this, &WarningView::answered, this, [this] { dispatch(*this, ui::CloseEvent()); });
}

void WarningMediator::onRegister()
{
    ViewMediator::onRegister();
    on(&view(), &WarningView::answered,
       [this](const WarningEvent& event) { event.type == WarningEvent::YES ? onYes() : onNo(); });
}

void WarningMediator::onYes()
{
    const QString& type = view().type;
    // Yes means reading the feedback first, so the held notification is not sent.
    if (type == DataLossWarning::FEEDBACK_NOT_SEEN)
        return sendNotification(LXNotifications::EXERCISE_SHOW_FEEDBACK);

    if (type == DataLossWarning::LOSE_ANSWERS) {
        if (auto* run = ExerciseProxy::current())
            run->exerciseDirty = false;
    } else if (type == DataLossWarning::CHANGES_NOT_SAVED) {
        if (view().body.func)
            view().body.func();
    } else if (type == DataLossWarning::RECORDING_NOT_SAVED) {
        sendNotification({RecorderNotifications::CLEAR_WAVEFORM, RecorderNotifications::RECORD_PROXY_NAME});
    } else {
        // An unknown type holds its notification back whichever answer is given.
        return;
    }
    sendHeldNotification();
}

/// The question about feedback is whether to read it, so there "no" is the answer that goes on.
void WarningMediator::onNo()
{
    if (view().type != DataLossWarning::FEEDBACK_NOT_SEEN)
        return;
    // This is set before the held notification goes out, so its receivers already find the
    // feedback counted as seen.
    if (auto* run = ExerciseProxy::current())
        run->exerciseFeedbackSeen = true;
    sendHeldNotification();
}

void WarningMediator::sendHeldNotification()
{
    if (const auto held = view().body.held)
        sendNotification(*held);
}

} // namespace lumio
