#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVariantAnimation>

namespace ui {

/// What takes part in one change of view.
struct TransitionScene {
    /// Holds both views.
    QQuickItem* container = nullptr;
    /// Each side is a view, followed by the bars that only that view shows.
    QList<QPointer<QQuickItem>> leaving;
    QList<QPointer<QQuickItem>> arriving;
};

/// The animation of a push or a pop. An instance can be played again and again, one run at a time.
class ViewTransition : public QObject {
    Q_OBJECT

public:
    explicit ViewTransition(std::chrono::milliseconds duration);

    std::chrono::milliseconds duration() const { return std::chrono::milliseconds(m_animation.duration()); }

    /// Finishes any run that is going on. `done` is called after the clean-up and before `ended`.
    void play(TransitionScene scene, std::function<void()> done);
    /// Jumps to the end of the run, if there is one.
    void finish();

signals:
    void started();
    void ended();

protected:
    virtual void prepare(const TransitionScene& scene) = 0;
    /// `progress` goes from 0 to 1, already eased.
    virtual void step(qreal progress) = 0;
    /// Puts back everything that the run changed.
    virtual void cleanUp() = 0;

private:
    QVariantAnimation m_animation;
    std::function<void()> m_done;
};

} // namespace ui
