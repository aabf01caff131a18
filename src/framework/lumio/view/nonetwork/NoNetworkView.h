#pragma once

#include "framework/lumio/view/base/LumioMediator.h"
#include "platform/device/Device.h"

namespace lumio {

/// Stands in for the whole application while the server cannot be reached. It can be shown before any copy
/// text has arrived; its labels are then empty.
class NoNetworkView : public lumio::LumioView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString versionText READ versionText NOTIFY versionTextChanged)

public:
    NoNetworkView() { connect(this, &NoNetworkView::copyChanged, this, &NoNetworkView::versionTextChanged); }

    QString versionText() const
    {
        return isOnStage() ? copy("versionLabel", {{"versionNumber", device().runtime.applicationVersion}})
                           : QString();
    }

signals:
    void versionTextChanged();
};

class NoNetworkMediator final : public ViewMediator<NoNetworkView> {
public:
    using ViewMediator::ViewMediator;
};

} // namespace lumio
