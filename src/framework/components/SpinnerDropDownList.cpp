/*
 * Opens a full-stage pop-up for a list of texts and takes it down again, with m_spinner as the
 * only record of whether it is open. A press elsewhere, new items, a change of width, disabling
 * and hiding all end in closeDropDown, which announces the change only if removeSpinner found a
 * pop-up to remove.
 */
#include "framework/components/SpinnerDropDownList.h"

#include "platform/base/Connect.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/Slot.h"
#include "platform/ui/Stage.h"

namespace components {

SpinnerDropDownController::SpinnerDropDownController(SpinnerDropDownList& list) : QObject(&list), m_list(list)
{
}

bool SpinnerDropDownController::press(QPointF point)
{
    // The point is in the root's coordinates, so each rectangle is mapped there. A hit area that
    // has been destroyed is a null pointer and counts as not hit.
    const auto contains = [&](const QQuickItem* item) {
        return item && item->isVisible() &&
               item->mapRectToItem(&m_list.stage().root(), item->boundingRect()).contains(point);
    };
    if (contains(&m_list))
        return true;
    if (std::ranges::none_of(hitAreas, contains))
        m_list.closeDropDown();
    return false;
}

SpinnerDropDownList::SpinnerDropDownList() : m_controller(new SpinnerDropDownController(*this))
{
    base::on(this, &QQuickItem::enabledChanged, this, [this] { closeDropDown(); });
    base::on(this, &QQuickItem::visibleChanged, this, [this] { closeDropDown(); });
}

SpinnerDropDownList::~SpinnerDropDownList()
{
    // The spinner's bindings must not outlive this list, nor the connections above this part of the object.
    disconnect(this);
    delete m_spinner;
    // removeSpinner makes closed spinners children of this list, so some may still await disposal
    // here.
    qDeleteAll(findChildren<PatchedSpinnerList*>());
}

void SpinnerDropDownList::setItems(const QStringList& items)
{
    if (items == m_items)
        return;
    // An open spinner would not learn of the new rows, since its rowCount is declared constant.
    closeDropDown();
    m_items = items;
    // With index 4 and three new items the selection becomes -1; index 1 stays but may now name
    // another text, hence the selectionChanged below.
    if (m_selectedIndex >= m_items.size())
        m_selectedIndex = -1;
    emit itemsChanged();
    emit selectionChanged();
}

void SpinnerDropDownList::setSelectedIndex(int index)
{
    base::assign(this, m_selectedIndex, index >= 0 && index < m_items.size() ? index : -1,
                 &SpinnerDropDownList::selectionChanged);
}

void SpinnerDropDownList::openDropDown()
{
    if (isOpen() || !isOnStage() || !isEnabled())
        return;
    m_spinner = new PatchedSpinnerList(*this, mapRectToItem(&stage().root(), boundingRect()));
    // A styled list has a wheel of its own style: "progressDropDownList" a "progressDropDownListWheel".
    if (!styleName().isEmpty())
        m_spinner->setStyleName(styleName() + "Wheel");
    m_spinner->setSize(stage().root().size());
    stage().popUps().addPopUp(m_spinner);
    m_spinner->skin()->forceActiveFocus(Qt::PopupFocusReason);
    // The anchor is measured once, at opening, and would not follow a resize.
    base::on(&stage().root(), &QQuickItem::widthChanged, m_spinner, [this] { closeDropDown(); });
    emit openChanged();
}

void SpinnerDropDownList::closeDropDown()
{
    if (removeSpinner())
        emit change();
}

void SpinnerDropDownList::onRemovedFromStage()
{
    removeSpinner();
}

bool SpinnerDropDownList::removeSpinner()
{
    if (!isOpen())
        return false;
    // Until it is deleted it belongs to this list, which its bindings read.
    m_spinner->setParent(this);
    // The member is cleared first, so a nested close finds nothing to do and isOpen is already
    // false when openChanged goes out.
    ui::dispose(std::exchange(m_spinner, nullptr));
    emit openChanged();
    return true;
}

} // namespace components
