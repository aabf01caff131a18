/*
 * Fills the more page's bar from one table, which pairs the key of each button's text with the
 * state it opens. Its order is the order of the buttons.
 */
#include "app/tolvakite/view/more/MoreView.h"

#include "app/tolva/view/support/SupportCopy.h"
#include "framework/util/StateUtil.h"

namespace tolvakite {

namespace {

constexpr std::pair<const char*, const char*> ITEMS[] = {{"moreAboutUs", "about"},
                                                         {"moreContactUs", "contact"}};

} // namespace

MoreView::MoreView()
{
    util::StateUtil::addStates(*this, {"about", "contact"}, true);
}

QVariantList MoreView::navItems() const
{
    QVariantList items;
    for (const auto& [label, state] : ITEMS)
        items.append(QVariantMap{{"label", copy(label)}, {"data", state}});
    return items;
}

QString MoreView::contactText() const
{
    return tolva::supportContactText(*this);
}

void MoreView::choose(const QString& state)
{
    // The table is also the list of permitted states: "contact" switches the page, while "help"
    // leaves it as it is.
    if (std::ranges::any_of(ITEMS, [&](const auto& item) { return state == item.second; }))
        setCurrentState(state);
}

} // namespace tolvakite
