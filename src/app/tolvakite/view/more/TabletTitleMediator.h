#pragma once

#include "app/tolva/view/title/TitleMediator.h"
#include "app/tolvakite/view/more/MoreView.h"

namespace tolvakite {

/// The title of the tablet build, whose more tab opens on the more page.
class TabletTitleMediator final : public tolva::TitleMediator {
public:
    using TitleMediator::TitleMediator;

    void onRegister() override
    {
        TitleMediator::onRegister();
        view().setFirstView("moreViewNavigator", ui::ViewClass::of<MoreView>());
    }
};

} // namespace tolvakite
