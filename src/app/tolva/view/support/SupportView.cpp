/*
 * Gives the support screen's tabs their first views, matched by the object name of each navigator.
 * This happens when the skin is attached, because the navigators are parts of it.
 */
#include "app/tolva/view/support/SupportView.h"

#include "app/tolva/view/credits/CreditsView.h"
#include "app/tolva/view/help/HelpView.h"
#include "platform/ui/TabbedViewNavigator.h"
#include "platform/ui/ViewNavigator.h"

namespace tolva {

void SupportView::onSkinAttached()
{
    const QMap<QString, ui::ViewClass> firstViews{{"helpViewNavigator", ui::ViewClass::of<HelpView>()},
                                                  {"creditsViewNavigator", ui::ViewClass::of<CreditsView>()}};
    if (auto* tabs = part<ui::TabbedViewNavigator>("supportNavigator")) {
        for (ui::ViewNavigator* tab : tabs->navigators()) {
            // A navigator with another name finds no view class and is left as it is.
            if (const ui::ViewClass first = firstViews.value(tab->objectName()))
                tab->setFirstView(first);
        }
    }
}

} // namespace tolva
