/*
 * Shows each level above 0, cut to full, and lights a lamp that fades after clipping.
 */
#include "framework/lumio/view/recorder/LevelMeter.h"

#include "platform/ui/Stage.h"
#include "platform/ui/Tweens.h"

namespace lumio {

using namespace std::chrono_literals;

void LevelMeter::setLevel(double level)
{
    // Written as a negation so that NaN is turned away as well.
    if (!(level > 0) || !isOnStage())
        return;

    m_fill = std::min(level, 1.0);
    if (level > 1) {
        m_lampOpacity = 1;
        stage().tweens().addTween(*this, {{"lampOpacity", 0}},
                                  {.time = 600ms, .delay = 1s, .transition = "linear"});
    }
    emit changed();
}

} // namespace lumio
