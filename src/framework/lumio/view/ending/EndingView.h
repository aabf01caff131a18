#pragma once

#include "framework/lumio/view/base/LumioMediator.h"

namespace lumio {

/// Where a run ends: after a direct start is finished, and when the start-up cannot go on.
class EndingView : public lumio::LumioView {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void openQuestionnaire();
    Q_INVOKABLE void openMore();
};

class EndingMediator final : public ViewMediator<EndingView> {
public:
    using ViewMediator::ViewMediator;
};

} // namespace lumio
