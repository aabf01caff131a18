/*
 * Shows an exercise in the view that its own model names, created afresh whenever the document
 * changes. `DynamicView` picks and hosts that inner view, while `DynamicMediator` announces the
 * start and stop of the exercise, except in print.
 */
#include "framework/lumio/view/DynamicView.h"

#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/view/anmplayer/AnmPlayerView.h"
#include "framework/lumio/view/xhtmlexercise/components/XHTMLExerciseView.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "platform/base/Logger.h"
#include "platform/ui/Slot.h"

namespace lumio {

namespace {

const auto logger = base::Logger::of<DynamicView>();

/// The only views that a document can name.
LumioView* createView(const QString& name)
{
    const QHash<QString, ui::ViewClass> views{
        {DynamicView::DEFAULT_VIEW, ui::ViewClass::of<XHTMLExerciseView>()},
        {AnmPlayerView::VIEW_NAME, ui::ViewClass::of<AnmPlayerView>()},
    };
    // An unknown name gives an empty class and so a null view, which the caller logs.
    const ui::ViewClass viewClass = views.value(name);
    return viewClass ? qobject_cast<LumioView*>(viewClass.create()) : nullptr;
}

} // namespace

QString DynamicView::viewName() const
{
    // An empty result means that there is no exercise to show; an exercise that names no view gets
    // the default one.
    const auto* exercise = qobject_cast<Exercise*>(xhtml().get());
    if (!exercise)
        return {};
    const QString named = exercise->hasModel() ? exercise->model()->view() : QString();
    return named.isEmpty() ? DEFAULT_VIEW : named;
}

void DynamicView::updateViewFromXHTML(const std::shared_ptr<textLayout::XHTML>&)
{
    // The pointer is cleared before the old view is disposed of, so the early returns below leave
    // nothing dangling.
    ui::dispose(std::exchange(m_hosted, nullptr));
    const QString name = viewName();
    if (name.isEmpty())
        return;

    m_hosted = createView(name);
    if (!m_hosted)
        return logger.error("Unable to get a reference to the dynamic view; perhaps the name is wrong? {0}",
                            name);
    // Media and `Href` are set before the view is placed in the layout.
    m_hosted->media = media;
    m_hosted->setHref(href());
    ui::fillWith(*part("contentGroup"), m_hosted);
}

void DynamicMediator::onXHTMLReady(const std::shared_ptr<textLayout::XHTML>& xhtml)
{
    if (!xhtml)
        return;
    const auto exercise = std::dynamic_pointer_cast<Exercise>(xhtml);
    if (!exercise)
        throw base::Error("Dynamic view was invoked on something that was not an Exercise");
    if (view().media != LumioView::PRINT_MEDIA)
        sendNotification(LXNotifications::EXERCISE_START, exercise);
}

void DynamicMediator::onRemove()
{
    // Mirrors the test in `onXHTMLReady`: a printed copy sent no start, and a stop from it could
    // end the exercise on screen.
    if (view().media != LumioView::PRINT_MEDIA)
        sendNotification(LXNotifications::EXERCISE_STOP);
}

} // namespace lumio
