#pragma once

#include "platform/ui/ButtonBarButton.h"

namespace tolva {

/// A streaming channel in a video selector's list, labelled by its caption. The chosen channel stays chosen.
class ChannelListRenderer : public ui::ButtonBarButton {
    Q_OBJECT
    QML_ELEMENT

public:
    ChannelListRenderer() { allowDeselection = false; }
};

} // namespace tolva
