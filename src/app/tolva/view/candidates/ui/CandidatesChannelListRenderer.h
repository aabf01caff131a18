#pragma once

#include "platform/ui/ButtonBarButton.h"

namespace tolva {

/// A streaming channel on the candidate-video screen. The chosen channel stays chosen.
class CandidatesChannelListRenderer : public ui::ButtonBarButton {
    Q_OBJECT
    QML_ELEMENT

public:
    CandidatesChannelListRenderer() { allowDeselection = false; }
};

} // namespace tolva
