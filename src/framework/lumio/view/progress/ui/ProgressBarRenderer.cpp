#include "framework/lumio/view/progress/ui/ProgressBarRenderer.h"

#include "platform/base/Numbers.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Tweens.h"

namespace lumio {

using namespace std::chrono_literals;

void ProgressBarRenderer::setValue(const QString& label, double percent)
{
    m_value = percent;
    if (!label.isEmpty()) {
        m_text = label + ' ' + base::numberToString(percent) + '%';
        emit textChanged();
    }
    // A new value stops the bar where it stands and sets out from there.
    stage().tweens().addTween(*this, {{"percentWidth", percent}}, {.time = 2s, .transition = "easeOutSine"});
}

} // namespace lumio
