#pragma once

#include "app/tolva/view/zone/VideoSectionViews.h"
#include "app/tolva/view/zone/ZoneSectionMediators.h"

namespace tolva {

/// Gives a video section its channels, and writes each stretch of viewing as a score.
class AbstractVideoSectionMediator : public ZoneSectionMediator<AbstractVideoSectionView> {
public:
    using ViewMediator::ViewMediator;

    void onRegister() override;
    void onRemove() override;
};

template <class View>
using VideoSectionMediator = lumio::ViewMediator<View, AbstractVideoSectionMediator>;

class QuestionZoneVideoSectionMediator final : public VideoSectionMediator<QuestionZoneVideoSectionView> {
public:
    using ViewMediator::ViewMediator;

    void handleNotification(const mvc::Notification& note) override;
};

class AdviceZoneSectionMediator final : public VideoSectionMediator<AdviceZoneSectionView> {
public:
    using ViewMediator::ViewMediator;

    void onRegister() override;
};

} // namespace tolva
