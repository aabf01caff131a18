/*
 * Carries one exercise's page from loading to shown or failed. A loaded document's address goes to
 * the dynamic view, whose ready signal then picks the skin state. Details are stored first and
 * announced through detailsChanged, which refreshes the colours and button flags derived from
 * them; the soft-keyboard choice waits for the next property pass. The dynamic view is looked up
 * when the skin attaches, so loads and failures must come after that.
 */
#include "framework/lumio/view/exercise/ExerciseView.h"

#include "framework/common/vo/config/Config.h"
#include "framework/kvt/vo/account/Account.h"
#include "framework/lumio/view/DynamicView.h"
#include "framework/lumio/view/timer/TimerComponent.h"
#include "framework/lumio/view/xhtmlexercise/events/ExerciseEvents.h"
#include "framework/textLayout/components/AudioPlayer.h"
#include "platform/device/Device.h"
#include "platform/ui/Stage.h"

namespace lumio {

using namespace std::chrono_literals;

ExerciseView::ExerciseView()
{
    tabBarVisible = false;
    setCurrentState("loading");
    listen<textLayout::AudioPlayerEvent>(this, [this](const auto& event) { emit audioPlayed(event.src); });
    listen<RecorderEvent>(this, [this](const RecorderEvent& event) {
        if (event.is(RecorderEvent::SHOW))
            emit record();
    });
    base::on(this, &ExerciseView::removedFromStage, this, [this] { stopTimer(); });
}

void ExerciseView::onSkinAttached()
{
    // Counting starts here, so early taps are dropped too: with the skin attached at 5000 ms, a
    // tap at 5600 is ignored and one at 6000 passes.
    m_lastForward = m_lastBack = device().scheduler->uptime();
    m_dynamicView = part<DynamicView>("dynamicView");
    // A ready signal without an address must not replace "failed", since showLoadFailure clears
    // the address itself.
    base::on(m_dynamicView, &DynamicView::xhtmlReady, this, [this] {
        if (m_dynamicView->viewName() == DynamicView::DEFAULT_VIEW)
            setCurrentState("exercise");
        else if (currentState() != "failed" || m_dynamicView->href())
            setCurrentState("other");
    });
}

void ExerciseView::updateViewFromXHTML(const std::shared_ptr<textLayout::XHTML>& xhtml)
{
    m_dynamicView->setHref(href());
    if (xhtml)
        stage().root().forceActiveFocus();
}

void ExerciseView::showLoadFailure()
{
    // Set before the address is cleared, so that a ready signal caused by the clearing already
    // finds "failed".
    setCurrentState("failed");
    m_dynamicView->setHref(nullptr);
}

void ExerciseView::stopTimer()
{
    if (auto* timer = part<TimerComponent>("timerComponent"))
        timer->stopTimer();
}

void ExerciseView::setDetails(const ExerciseDetails& details)
{
    m_details = details;
    m_timerListReplaced = true;
    invalidateProperties();
    // This emits detailsChanged, so m_details must already hold the new values.
    setFeedbackShown(details.isMarked && (details.hasExerciseFeedback || details.hasQuestionFeedback));
}

void ExerciseView::commitProperties()
{
    LumioView::commitProperties();
    // The iPad's keyboard would cover the fields of a timer that was just set up.
    if (isPlatformiPad) {
        // The exchange stands first so that the flag is cleared even when there are no timer
        // sections.
        stage().setResizeForSoftKeyboard(std::exchange(m_timerListReplaced, false) &&
                                         !m_details.timerTotalTime.isEmpty());
    }
}

void ExerciseView::setFeedbackShown(bool shown)
{
    m_feedbackShown = shown;
    emit detailsChanged();
}

QColor ExerciseView::courseColor(const QString& role) const
{
    const QVariant color = getStyle(m_details.courseClass + role);
    return (color.isValid() ? color : getStyle("navy")).value<QColor>();
}

void ExerciseView::goForward()
{
    if (acceptTap(m_lastForward))
        emit nextExercise();
}

void ExerciseView::goBack()
{
    if (acceptTap(m_lastBack))
        emit previousExercise();
}

bool ExerciseView::acceptTap(device::Milliseconds& lastAccepted)
{
    const auto now = device().scheduler->uptime();
    // A refused tap leaves the stamp alone, so steady tapping still gets through: after one
    // accepted at 0 ms, taps at 400 and 800 fail and 1200 passes.
    if (now - lastAccepted < 1s)
        return false;
    lastAccepted = now;
    return true;
}

void ExerciseView::askForFeedback()
{
    if (m_details.hasExerciseFeedback)
        emit showFeedback();
    else
        emit showFeedbackReminder(copy("feedbackClickAnswersMsg"));
}

void ExerciseView::openRule()
{
    if (const auto title = config && config->account ? config->account->getTitle() : nullptr)
        device().urlOpener->open(config->contentRoot + title->contentLocation + "/" + m_details.ruleLink);
}

} // namespace lumio
