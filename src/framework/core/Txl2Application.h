#pragma once

#include "platform/ui/SkinnableComponent.h"

namespace core {

/// The component that fills the stage.
class Txl2Application : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The skin's optional parts.
    QQuickItem* controlBarGroup() const { return part("controlBarGroup"); }
    QQuickItem* contentGroup() const { return part("contentGroup"); }
};

} // namespace core
