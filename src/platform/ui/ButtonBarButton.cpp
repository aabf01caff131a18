/*
 * Derives the name of a button's look from its flags and turns taps into clicked(), leaving
 * `selected` for the owner to change.
 */
#include "platform/ui/ButtonBarButton.h"

namespace ui {

ButtonBarButton::ButtonBarButton()
{
    // skinState() also reads isEnabled(), whose changes come with a signal of their own.
    connect(this, &QQuickItem::enabledChanged, this, &ButtonBarButton::skinStateChanged);
}

void ButtonBarButton::setLabel(const QString& label)
{
    base::assign(this, m_label, label, &ButtonBarButton::labelChanged);
}

QString ButtonBarButton::skinState() const
{
    // Disabled outranks down, which outranks hovered: a selected button held under the pointer
    // gives "downAndSelected".
    const QString base = !isEnabled() ? "disabled" : m_down ? "down" : m_hovered ? "over" : "up";
    return m_selected ? base + "AndSelected" : base;
}

void ButtonBarButton::tap()
{
    if (isEnabled() && !(m_selected && !allowDeselection))
        emit clicked();
}

} // namespace ui
