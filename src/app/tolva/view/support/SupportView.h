#pragma once

#include "framework/lumio/view/base/LumioView.h"

namespace tolva {

/// Gathers the help and the credits under tabs of their own.
class SupportView : public lumio::LumioView {
    Q_OBJECT
    QML_ELEMENT

protected:
    void onSkinAttached() override;
};

} // namespace tolva
