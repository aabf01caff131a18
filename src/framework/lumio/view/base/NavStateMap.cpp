/*
 * Couples two directions of change. When the view's state changes, onStateChanged pops, replaces
 * or pushes on the selected tab; when a slide ends, another tab is selected or the view comes back
 * to the stage, followFrontView sets the state from the view in front. m_navigatorDriven is raised
 * during the second direction so that it does not set off the first.
 */
#include "framework/lumio/view/base/NavStateMap.h"

#include "framework/transitions/PatchedSlideViewTransition.h"
#include "platform/device/Device.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TabbedViewNavigator.h"
#include "platform/ui/Tweens.h"

#include <QScopedValueRollback>

namespace lumio {

using Slide = transitions::PatchedSlideViewTransition;

NavStateMap::NavStateMap(ui::SkinnableComponent& view, ui::TabbedViewNavigator& navigator)
    : QObject(&view), m_view(view), m_navigator(navigator), m_state(view.currentState())
{
    // All tabs share one push and one pop slide. The stage's tweens pause while a slide runs and
    // resume a frame after it ends.
    const auto makeSlide = [this](Slide::Direction direction) {
        auto slide = std::make_shared<Slide>(direction);
        base::on(slide.get(), &Slide::started, this, [this] { m_view.stage().tweens().pauseAllTweens(); });
        base::on(slide.get(), &Slide::ended, this, [this] {
            ui::Tweens& tweens = m_view.stage().tweens();
            m_view.device().scheduler->nextFrame(&tweens, [&tweens] { tweens.resumeAllTweens(); });
            followFrontView();
        });
        return slide;
    };
    const auto push = makeSlide(Slide::Direction::Left);
    const auto pop = makeSlide(Slide::Direction::Right);
    for (ui::ViewNavigator* tab : navigator.navigators()) {
        tab->defaultPushTransition = push;
        tab->defaultPopTransition = pop;
    }

    base::on(&navigator, &ui::TabbedViewNavigator::selectedIndexChanged, this, [this] { followFrontView(); });
    base::on(&view, &ui::SkinnableComponent::currentStateChanged, this, [this] { onStateChanged(); });
    base::on(&view, &ui::SkinnableComponent::addedToStage, this, [this] { onAddedToStage(); });
}

void NavStateMap::onStateChanged()
{
    // m_state is updated before any early return, so that the next change starts from the right
    // state even when the navigator caused this one.
    const Entry from = m_entries.value(std::exchange(m_state, m_view.currentState()));
    const Entry to = m_entries.value(m_state);
    ui::ViewNavigator* tab = m_navigator.selectedNavigator();
    if (m_navigatorDriven || !tab || !to.viewClass || tab->viewClassAt(0) == to.viewClass)
        return;

    // Index 0 is the front view and 1 the one beneath. Take stacked states "list" and "detail",
    // where detail's parent is list. Going from detail to list pops if list lies beneath; if
    // detail was opened directly, list replaces it. Going from list to detail pushes. A target
    // that is not stacked and not directly beneath moves nothing.
    if (from.stack && tab->viewClassAt(1) == to.viewClass)
        tab->popView();
    else if (to.stack && from.parentState == m_state && tab->viewClassAt(0) == from.viewClass)
        tab->replaceView(to.viewClass);
    else if (to.stack)
        tab->pushView(to.viewClass);
}

void NavStateMap::onAddedToStage()
{
    for (ui::ViewNavigator* tab : m_navigator.navigators())
        tab->popToFirstView();
    followFrontView();
}

void NavStateMap::followFrontView()
{
    const ui::ViewNavigator* tab = m_navigator.selectedNavigator();
    const ui::ViewClass front = tab ? tab->viewClassAt(0) : ui::ViewClass();
    // Setting the state calls onStateChanged while the flag is up; the flag falls back on return.
    // If no entry matches the front view, the state stays as it is.
    const QScopedValueRollback driven(m_navigatorDriven, true);
    for (const auto& [state, entry] : m_entries.asKeyValueRange()) {
        if (front && entry.viewClass == front)
            return m_view.setCurrentState(state);
    }
}

} // namespace lumio
