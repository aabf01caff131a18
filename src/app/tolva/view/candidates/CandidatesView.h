#pragma once

#include "framework/common/vo/config/ChannelObject.h"
#include "framework/lumio/view/base/LumioMediator.h"

namespace tolva {

/// The sample candidates' videos, which the content lists in "links.xml". Watching them is never scored.
class CandidatesView : public lumio::LumioView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isPlatformTablet MEMBER isPlatformTablet CONSTANT)

public:
    // The mediator sets these before the skin is made.
    bool isPlatformTablet = false;
    QList<common::ChannelObject> channelCollection;

protected:
    void updateViewFromXHTML(const std::shared_ptr<textLayout::XHTML>& xhtml) override;
};

class CandidatesMediator final : public lumio::ViewMediator<CandidatesView> {
public:
    using ViewMediator::ViewMediator;

    void onRegister() override;
};

} // namespace tolva
