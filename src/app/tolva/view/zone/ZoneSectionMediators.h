/*
 * Declares the mediators of the zone sections as a chain: a shared abstract mediator on top of the
 * menu's, and final classes for the question and practice sections. Each override calls its
 * `ViewMediator` base first, so the shared behaviour runs before the section's own.
 */
#pragma once

#include "app/tolva/view/MenuMediator.h"
#include "app/tolva/view/zone/PracticeZoneSectionView.h"
#include "app/tolva/view/zone/QuestionZoneSectionView.h"

namespace tolva {

/// Gives a section the menu and the platform's flags, and each course that is chosen while it is shown.
class AbstractZoneSectionMediator : public lumio::ViewMediator<AbstractZoneSectionView, MenuMediator> {
public:
    using ViewMediator::ViewMediator;

    void onRegister() override;
    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& note) override;
};

// Puts the shared mediator under a typed one, so that `view()` gives the concrete section with its
// own signals.
template <class View>
using ZoneSectionMediator = lumio::ViewMediator<View, AbstractZoneSectionMediator>;

class QuestionZoneSectionMediator final : public ZoneSectionMediator<QuestionZoneSectionView> {
public:
    using ViewMediator::ViewMediator;

    void onRegister() override;
};

class PracticeZoneSectionMediator final : public ZoneSectionMediator<PracticeZoneSectionView> {
public:
    using ViewMediator::ViewMediator;

    void onRegister() override;
    void onRemove() override;
    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& note) override;
};

} // namespace tolva
