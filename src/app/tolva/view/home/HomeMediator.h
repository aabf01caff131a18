/*
 * Builds the home screen's mediator on MenuMediator, adds signal handlers at registration and
 * answers true for menu scores.
 */
#pragma once

#include "app/tolva/view/MenuMediator.h"
#include "app/tolva/view/home/HomeView.h"

namespace tolva {

class HomeMediator final : public lumio::ViewMediator<HomeView, MenuMediator> {
public:
    using ViewMediator::ViewMediator;

    void onRegister() override;

protected:
    bool showsMenuScores() const override { return true; }
};

} // namespace tolva
