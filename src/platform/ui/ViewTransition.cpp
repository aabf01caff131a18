/*
 * Runs one animation at a time over a scene: subclasses set it up, move it by progress and put it
 * back, and the caller is told at the end.
 */
#include "platform/ui/ViewTransition.h"

#include "platform/base/Connect.h"

namespace ui {

ViewTransition::ViewTransition(std::chrono::milliseconds duration)
{
    m_animation.setDuration(static_cast<int>(duration.count()));
    m_animation.setEasingCurve(QEasingCurve::InOutSine);
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (m_done)
            step(value.toReal());
    });
    base::on(&m_animation, &QAbstractAnimation::finished, this, [this] { finish(); });
}

void ViewTransition::play(TransitionScene scene, std::function<void()> done)
{
    finish();
    m_done = std::move(done);
    prepare(scene);
    step(0);
    m_animation.start();
    emit started();
}

void ViewTransition::finish()
{
    // Taking m_done first makes a nested or repeated finish do nothing, and keeps valueChanged
    // from calling step once the clean-up has begun.
    if (const auto done = std::exchange(m_done, nullptr)) {
        m_animation.stop();
        cleanUp();
        done();
        emit ended();
    }
}

} // namespace ui
