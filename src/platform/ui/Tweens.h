#pragma once

#include <QList>
#include <QMap>
#include <QObject>

#include <chrono>
#include <functional>

namespace ui {

/// Numeric Qt properties by name: `{{"x", 120}, {"opacity", 0}}`.
using TweenValues = QMap<QByteArray, qreal>;

struct TweenOptions {
    std::chrono::milliseconds time{0};
    std::chrono::milliseconds delay{0};
    /// "linear", or "easeIn", "easeOut", "easeInOut" or "easeOutIn" followed by a curve such as "Quad".
    QString transition = "easeOutExpo";
    /// The control points of a Bezier path between the start and the end values.
    QList<TweenValues> bezier;
    std::function<void()> onUpdate;
    /// Not called for a tween that was replaced or removed.
    std::function<void()> onComplete;
};

/// Motion that a view's rules drive. Motion that is only look belongs in the skin, as a QML animation.
class Tweens : public QObject {
    Q_OBJECT

public:
    /// Moves `target` from its values at the end of the delay to `values`, taking those properties away from
    /// its older tweens. The tween ends with its target.
    void addTween(QObject& target, const TweenValues& values, TweenOptions options);
    bool isTweening(const QObject& target) const;

    /// Holds the tweens that exist now; later ones run.
    void pauseAllTweens();
    void resumeAllTweens();

private:
    class Tween;

    QList<Tween*> liveTweens(const QObject* target = nullptr) const;
};

} // namespace ui
