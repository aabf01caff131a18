#pragma once

#include "platform/ui/SkinnableComponent.h"

namespace components {

class PatchedSpinnerList;
class SpinnerDropDownList;

/// Decides what a press does while the pop-up of a `SpinnerDropDownList` is open. Presses on the spinner
/// itself stay with the spinner and never come here.
class SpinnerDropDownController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each SpinnerDropDownList makes its own")

public:
    explicit SpinnerDropDownController(SpinnerDropDownList& list);

    /// Items that count as part of the drop-down, so that a press on them leaves it open.
    QList<QPointer<QQuickItem>> hitAreas;

    /// A press at `point` of the stage's root. On the list it is the open button's, which closes the pop-up
    /// as it is released, and true comes back: the press must not go on to open the list again. On a hit
    /// area it goes on to that area and leaves the pop-up open; anywhere else it closes the pop-up and goes
    /// on to what it hit.
    Q_INVOKABLE bool press(QPointF point);

private:
    SpinnerDropDownList& m_list;
};

/// A drop-down list of texts whose pop-up is a wheel of rows. Users keep what each row stands for by its
/// index.
class SpinnerDropDownList : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList items READ items WRITE setItems NOTIFY itemsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedItem READ selectedItem NOTIFY selectionChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY openChanged)
    Q_PROPERTY(components::SpinnerDropDownController* controller READ controller CONSTANT)

public:
    SpinnerDropDownList();
    ~SpinnerDropDownList() override;

    const QStringList& items() const { return m_items; }
    /// Keeps the selected index if there is still such a row.
    void setItems(const QStringList& items);

    /// -1 while nothing is selected, which is also what an index without a row gives.
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    QString selectedItem() const { return m_items.value(m_selectedIndex); }

    SpinnerDropDownController* controller() const { return m_controller; }

    bool isOpen() const { return m_spinner != nullptr; }
    Q_INVOKABLE void openDropDown();
    /// Keeps the selection that the spinner made last.
    Q_INVOKABLE void closeDropDown();

signals:
    /// Each time the pop-up closes, even with the same or no selection; never for a selection made in code.
    void change();
    void itemsChanged();
    void selectionChanged();
    void openChanged();

protected:
    void onRemovedFromStage() override;

private:
    bool removeSpinner();

    QStringList m_items;
    int m_selectedIndex = -1;
    QPointer<PatchedSpinnerList> m_spinner;
    SpinnerDropDownController* m_controller;
};

/// The open pop-up of a `SpinnerDropDownList`. It covers the stage, so that it sees every press.
class PatchedSpinnerList : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A SpinnerDropDownList opens it")
    Q_PROPERTY(components::SpinnerDropDownList* list MEMBER m_list CONSTANT)
    Q_PROPERTY(QRectF anchor MEMBER m_anchor CONSTANT)
    Q_PROPERTY(int rowCount READ rowCount CONSTANT)

public:
    static constexpr int MAX_ROWS = 10;

    /// `anchor` is where the list lies on the stage.
    PatchedSpinnerList(SpinnerDropDownList& list, const QRectF& anchor) : m_list(&list), m_anchor(anchor) {}

    int rowCount() const { return std::min<int>(m_list->items().size(), MAX_ROWS); }

private:
    SpinnerDropDownList* m_list;
    QRectF m_anchor;
};

} // namespace components
