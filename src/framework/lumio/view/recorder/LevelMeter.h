#pragma once

#include "platform/ui/SkinnableComponent.h"

namespace lumio {

/// The microphone's level as a bar, with a lamp that lights when it clips.
class LevelMeter : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    /// From 0 to 1.
    Q_PROPERTY(qreal fill MEMBER m_fill NOTIFY changed)
    Q_PROPERTY(qreal lampOpacity MEMBER m_lampOpacity NOTIFY changed)

public:
    /// 1 is full scale. Silence leaves the bar as it was.
    void setLevel(double level);

signals:
    void changed();

private:
    qreal m_fill = 0;
    qreal m_lampOpacity = 0;
};

/// The same meter in the speaking test's look.
class HorizontalLevelMeter : public lumio::LevelMeter {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace lumio
