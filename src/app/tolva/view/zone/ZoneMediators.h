/*
 * Declares the mediators of the zone screen and of its exercise pop-out, which both extend their
 * base's notifications with the pop-up ones and so need no reference to each other.
 */
#pragma once

#include "app/tolva/view/MenuMediator.h"
#include "app/tolva/view/zone/PracticeZonePopoutView.h"
#include "app/tolva/view/zone/ZoneView.h"

namespace tolva {

class ZoneMediator final : public lumio::ViewMediator<ZoneView, MenuMediator> {
public:
    using ViewMediator::ViewMediator;

    void onRegister() override;
    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& note) override;
};

// Its panel starts hidden and is shown and hidden only by notification, also when the panel's own
// choice closes it.
class PracticeZonePopoutMediator final : public lumio::ViewMediator<PracticeZonePopoutView, MenuMediator> {
public:
    using ViewMediator::ViewMediator;

    void onRegister() override;
    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& note) override;
};

} // namespace tolva
