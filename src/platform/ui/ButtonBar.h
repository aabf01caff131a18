#pragma once

#include "platform/ui/SkinnableComponent.h"

namespace ui {

/// A row of buttons, one for each item, of which at most one is selected. Its skin makes the button of the
/// first item with its `firstButton` factory, that of the last with `lastButton` and the others with
/// `middleButton`. Its state is "normal" or "disabled".
class ButtonBar : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    /// Records of `label` and `data`.
    Q_PROPERTY(QVariantList items READ items WRITE setItems NOTIFY itemsChanged)
    /// The items, each with `factory`: the name of the skin's factory that makes its button.
    Q_PROPERTY(QVariantList buttons READ buttons NOTIFY itemsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)

public:
    ButtonBar();

    const QVariantList& items() const { return m_items; }
    /// A bar that requires a selection selects the first item of a new list.
    void setItems(const QVariantList& items);
    QVariantList buttons() const;
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    void setRequireSelection(bool require) { m_requireSelection = require; }
    /// The selected item's `data`; empty without a selection.
    QString selectedData() const;

    /// A tap on a button; a tap on the selected one, or on none, changes nothing.
    Q_INVOKABLE void select(int index);

signals:
    /// Only for a learner's choice, never for a selection made in code.
    void change();
    void itemsChanged();
    void selectedIndexChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QVariantList m_items;
    int m_selectedIndex = -1;
    bool m_requireSelection = false;
};

} // namespace ui
