/*
 * Offers the options of a node as a drop-down and translates between the list's index and the
 * option's node. The constructor reserves room for the longest option. createComponent then
 * shuffles the options, and from there on m_options and the list's labels share one order, on
 * which both selection methods rely.
 */
#include "framework/textLayout/elements/SelectElement.h"

#include "framework/components/SpinnerDropDownList.h"
#include "framework/util/XmlUtils.h"
#include "platform/device/Device.h"
#include "platform/ui/Stage.h"

#include <QCursor>

#include <algorithm>

namespace textLayout {

SelectElement::SelectElement(const xml::Node& node)
    : TextComponentElement("select"), m_options(node.elements("option"))
{
    id = node.attribute("id");

    QString longest;
    // Length is counted in characters, and of equally long options the first is kept.
    for (const xml::Node& option : m_options) {
        if (option.text().size() > longest.size())
            longest = option.text();
    }
    // The filler is for the open button, and later for the tick.
    setText(longest + "____.");
}

components::SpinnerDropDownList* SelectElement::list() const
{
    return static_cast<components::SpinnerDropDownList*>(getComponent());
}

void SelectElement::createComponent(ui::Stage& stage)
{
    // Must come before the labels are built: index 2 in the list has to mean m_options[2].
    m_options = util::XmlUtils::randomiseList(m_options, *stage.device().random);
    QStringList labels;
    for (const xml::Node& option : m_options)
        labels.append(option.text().simplified());

    setComponent(new components::SpinnerDropDownList);
    list()->setStyleName("exerciseDropDownList");
    list()->setItems(labels);
    list()->setCursor(Qt::PointingHandCursor);
    connect(list(), &components::SpinnerDropDownList::change, this, &SelectElement::change);
}

void SelectElement::setEnabled(bool enabled)
{
    if (list() && !enabled)
        list()->closeDropDown();
    TextComponentElement::setEnabled(enabled);
}

xml::Node SelectElement::selectedItem() const
{
    // A negative index counts as no choice.
    return list() && list()->selectedIndex() >= 0 ? m_options[list()->selectedIndex()] : xml::Node();
}

void SelectElement::setSelectedItem(const xml::Node& option)
{
    if (list())
        list()->setSelectedIndex(static_cast<int>(std::ranges::find(m_options, option) - m_options.begin()));
}

} // namespace textLayout
