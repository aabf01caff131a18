/*
 * Keeps a list of items and the index of the selected one, where -1 means none, and derives the
 * skin's button records from the list; select() is the route for taps, setSelectedIndex() the one
 * for code.
 */
#include "platform/ui/ButtonBar.h"

namespace ui {

ButtonBar::ButtonBar()
{
    setCurrentState("normal");
}

void ButtonBar::setItems(const QVariantList& items)
{
    m_items = items;
    emit itemsChanged();
    // An index still in range is kept, even if another item now stands there. With index 3, a new
    // list of two gives 0 if a selection is required, otherwise -1.
    if (m_selectedIndex >= m_items.size() || (m_requireSelection && m_selectedIndex < 0))
        setSelectedIndex(m_requireSelection && !m_items.isEmpty() ? 0 : -1);
}

QVariantList ButtonBar::buttons() const
{
    QVariantList buttons;
    for (qsizetype index = 0; index < m_items.size(); ++index) {
        QVariantMap button = m_items[index].toMap();
        // A lone item counts as the first, not the last.
        button["factory"] = index == 0                    ? "firstButton"
                            : index == m_items.size() - 1 ? "lastButton"
                                                          : "middleButton";
        buttons.append(button);
    }
    return buttons;
}

void ButtonBar::setSelectedIndex(int index)
{
    base::assign(this, m_selectedIndex, index, &ButtonBar::selectedIndexChanged);
}

QString ButtonBar::selectedData() const
{
    // value() yields an empty variant for an index of -1, so the result is then an empty string.
    return m_items.value(m_selectedIndex).toMap().value("data").toString();
}

void ButtonBar::select(int index)
{
    if (index < 0 || index >= m_items.size() || index == m_selectedIndex)
        return;
    setSelectedIndex(index);
    emit change();
}

void ButtonBar::itemChange(ItemChange change, const ItemChangeData& data)
{
    SkinnableComponent::itemChange(change, data);
    if (change == ItemEnabledHasChanged)
        setCurrentState(isEnabled() ? "normal" : "disabled");
}

} // namespace ui
