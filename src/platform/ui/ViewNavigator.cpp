/*
 * Keeps a stack of view classes with their data and builds a live view for the top entry only.
 * Calls that change the stack just edit it, note the transition and ask for a property pass. That
 * pass compares the id of the top entry with that of the view on show, retires the old view,
 * creates the new one and slides or swaps. While a slide runs, passes do nothing; its end asks for
 * another one, which catches up with whatever the stack became.
 */
#include "platform/ui/ViewNavigator.h"

#include "platform/ui/Slot.h"

namespace ui {

ViewNavigator* View::navigator() const
{
    return qobject_cast<ViewNavigator*>(parent());
}

ViewNavigator::ViewNavigator() : m_shield(new InputShield)
{
    m_shield->setZ(1);
    m_shield->setVisible(false);
    fillWith(*this, m_shield);
}

void ViewNavigator::setFirstView(ViewClass viewClass, std::any data)
{
    // A fresh id makes even the same class count as a change, and ids start at 1 because 0 means
    // no active view.
    m_stack = {{viewClass, std::move(data), ++m_lastId}};
    keepBottom(1, nullptr);
}

void ViewNavigator::pushView(ViewClass viewClass, std::any data, Transition transition)
{
    m_stack.push_back({viewClass, std::move(data), ++m_lastId});
    keepBottom(m_stack.size(), transition ? transition : defaultPushTransition);
}

void ViewNavigator::popView()
{
    if (m_stack.size() > 1)
        keepBottom(m_stack.size() - 1, defaultPopTransition);
}

void ViewNavigator::popToFirstView()
{
    if (m_stack.size() > 1)
        keepBottom(1, defaultPopTransition);
}

void ViewNavigator::replaceView(ViewClass viewClass, std::any data)
{
    if (!m_stack.empty())
        m_stack.pop_back();
    pushView(viewClass, std::move(data), defaultPopTransition);
}

// Only the last request counts: two pushes before the next pass build just the second view, with
// its transition, and the first is made when the second is popped.
void ViewNavigator::keepBottom(size_t count, const Transition& transition)
{
    m_stack.resize(count);
    m_requested = transition;
    invalidateProperties();
    emit stackChanged();
}

ViewClass ViewNavigator::viewClassAt(int depth) const
{
    return depth < length() ? m_stack[length() - 1 - depth].viewClass : ViewClass();
}

QQuickItem* ViewNavigator::shownNavigationContent() const
{
    QQuickItem* own = m_active ? m_active->part("navigationContent") : nullptr;
    return own ? own : m_navigationContent;
}

QQuickItem* ViewNavigator::shownActionContent() const
{
    QQuickItem* own = m_active ? m_active->part("actionContent") : nullptr;
    return own ? own : m_actionContent;
}

bool ViewNavigator::isActionBarVisible() const
{
    return !m_active || m_active->actionBarVisible || (m_leaving && m_leaving->actionBarVisible);
}

bool ViewNavigator::isTabBarVisible() const
{
    return reservesTabBar() || (m_leaving && m_leaving->tabBarVisible);
}

void ViewNavigator::onSkinAttached()
{
    QQuickItem* contentGroup = part("contentGroup");
    m_viewport = new QQuickItem(contentGroup ? contentGroup : this);
}

void ViewNavigator::onRemovedFromStage()
{
    // The copy keeps the transition alive until finish returns, since endSlide clears m_running in
    // the middle of it.
    if (const Transition running = m_running)
        running->finish();
    retireActiveView();
    dispose(std::exchange(m_leaving, nullptr));
    emit barsChanged();
}

void ViewNavigator::commitProperties()
{
    if (m_running || m_stack.empty() || m_stack.back().id == m_activeId)
        return;

    // What the leaving view's mediator does on removal may change the stack, or take us off the stage.
    retireActiveView();
    if (!isOnStage())
        return;

    const Transition transition = std::exchange(m_requested, nullptr);
    // Read after the retirement, which may have changed the stack, and copied, as the new view's
    // code may change it too.
    const Entry entry = m_stack.back();
    m_activeId = entry.id;
    m_active = entry.viewClass.create();
    m_active->setParent(this);
    if (entry.data.has_value())
        m_active->setNavigationData(entry.data);
    emit barsChanged();
    layOutActiveView();
    m_active->setParentItem(m_viewport);

    // Joining the scene can run code that takes the navigator off the stage, which clears both
    // pointers.
    if (m_active && m_leaving && transition)
        slide(transition);
    else
        dispose(std::exchange(m_leaving, nullptr));
    emit barsChanged();
}

void ViewNavigator::retireActiveView()
{
    m_leaving = std::exchange(m_active, nullptr);
    const int id = std::exchange(m_activeId, 0);
    if (!m_leaving)
        return;

    for (Entry& entry : m_stack) {
        if (entry.id == id)
            entry.data = m_leaving->navigationData();
    }
    m_leaving->retire();
}

void ViewNavigator::slide(const Transition& transition)
{
    TransitionScene scene{m_viewport, {m_leaving.data()}, {m_active.data()}};
    const auto addBar = [&](QQuickItem* bar, bool View::*visible) {
        // A bar that both views show stays out of the scene; one that only the old view shows
        // leaves with it.
        if (bar && m_active->*visible != m_leaving->*visible)
            (m_active->*visible ? scene.arriving : scene.leaving).append(bar);
    };
    addBar(part("actionBar"), &View::actionBarVisible);
    addBar(m_tabBar, &View::tabBarVisible);

    m_running = transition;
    m_shield->setVisible(true);
    // The transition is shared and may outlive the navigator, hence the guarded pointer.
    transition->play(std::move(scene), [self = QPointer(this)] {
        if (self)
            self->endSlide();
    });
}

void ViewNavigator::endSlide()
{
    // Cleared first, because layOutActiveView sets the view's y only when no slide runs.
    m_running.reset();
    m_shield->setVisible(false);
    dispose(std::exchange(m_leaving, nullptr));
    layOutActiveView();
    invalidateProperties();
    emit barsChanged();
}

void ViewNavigator::finishSlide()
{
    if (const Transition running = m_running)
        running->finish();
}

void ViewNavigator::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    SkinnableComponent::geometryChange(newGeometry, oldGeometry);
    layOutActiveView();
}

void ViewNavigator::layOutActiveView()
{
    if (!m_active)
        return;

    const QQuickItem* actionBar = part("actionBar");
    // With a height of 800 and an action bar of 80, the view gets y 80 and height 720.
    const qreal top = actionBar && m_active->actionBarVisible ? actionBar->height() : 0;
    if (!m_running)
        m_active->setY(top);
    m_active->setSize({width(), height() - top});
    // A leaving view keeps its size, which may reach below ours when the tab bar is coming back.
    m_viewport->setSize({width(), std::max(height(), m_leaving ? m_leaving->y() + m_leaving->height() : 0)});
}

} // namespace ui
