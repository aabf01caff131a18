#pragma once

#include "framework/lumio/view/AbstractApplicationMediator.h"
#include "platform/xml/Node.h"

namespace tolva {

class TOLVAApplication;

/// Turns the states of the start-up into the application's screens, and performs the direct start.
class TOLVAApplicationMediator final : public lumio::AbstractApplicationMediator {
public:
    static constexpr char NAME[] = "TOLVAApplicationMediator";

    explicit TOLVAApplicationMediator(TOLVAApplication& application);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& note) override;

private:
    void onStartupStateChanged(const QString& state);
    static void performDirectStart();
    /// The exercises of a group; also tells the learning-management bridge how many there are.
    static xml::NodeList launchGroup(const xml::Node& unit, const QString& group);
    static void select(const xml::Node& node);

    TOLVAApplication& m_application;
};

} // namespace tolva
