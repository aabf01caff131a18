/*
 * Animates numeric properties of objects, with at most one live tween driving a given property of
 * a target. A new tween first takes its properties away from older ones, then runs on Qt's
 * animation clock; each step eases the elapsed time and writes the matching point of each
 * property's path. Live tweens are found among this object's children, so it must have no other
 * kind of child.
 */
#include "platform/ui/Tweens.h"

#include "platform/base/Error.h"

#include <QAbstractAnimation>
#include <QEasingCurve>
#include <QMetaEnum>
#include <QVariant>

#include <cmath>

namespace ui {

namespace {

QEasingCurve easingNamed(const QString& name)
{
    const auto types = QMetaEnum::fromType<QEasingCurve::Type>();
    for (int i = 0; i < types.keyCount(); ++i) {
        const QString key = types.key(i);
        if (!name.compare(key, Qt::CaseInsensitive) || !name.compare("ease" + key, Qt::CaseInsensitive))
            return static_cast<QEasingCurve::Type>(types.value(i));
    }
    throw base::Error("There is no easing named " + name);
}

/// One quadratic curve for each control point, joined halfway between them. A single curve of a higher
/// degree would stray far from its control points.
qreal pointOnCurve(const QList<qreal>& points, qreal t)
{
    const qsizetype controls = points.size() - 2;
    if (controls == 0)
        return std::lerp(points.first(), points.last(), t);

    // For points 0, 10, 30, 40 and t = 0.25, the first piece runs from 0 to 20 with control 10 and
    // is half done, which gives 10. The clamp keeps t = 1 in the last piece and lets an
    // overshooting easing extend the outer ones.
    const qsizetype index = std::clamp<qsizetype>(static_cast<qsizetype>(t * controls), 0, controls - 1);
    const qreal control = points[index + 1];
    const qreal start = index == 0 ? points.first() : std::lerp(points[index], control, 0.5);
    const qreal end = index == controls - 1 ? points.last() : std::lerp(control, points[index + 2], 0.5);
    const qreal along = t * controls - index;
    return std::lerp(std::lerp(start, control, along), std::lerp(control, end, along), along);
}

} // namespace

class Tweens::Tween final : public QAbstractAnimation {
public:
    Tween(QObject& target, TweenValues ends, TweenOptions options)
        : target(&target), ends(std::move(ends)), m_options(std::move(options)),
          m_easing(easingNamed(m_options.transition))
    {
        connect(&target, &QObject::destroyed, this, &Tween::stop);
    }

    int duration() const override { return static_cast<int>((m_options.delay + m_options.time).count()); }

    QObject* const target;
    TweenValues ends;

private:
    void updateCurrentTime(int milliseconds) override
    {
        const auto elapsed = milliseconds - m_options.delay.count();
        if (elapsed < 0)
            return;

        const bool finished = milliseconds >= duration();
        // A tween without time is finished as soon as its delay is over, so this never divides by
        // zero.
        const qreal progress =
            finished ? 1 : m_easing.valueForProgress(qreal(elapsed) / m_options.time.count());
        // Walks a copy of the names and checks each again, since setting a property can run code
        // that starts another tween and takes entries away.
        for (const QByteArray& name : ends.keys()) {
            if (ends.contains(name))
                target->setProperty(name, pointOnCurve(path(name), progress));
        }
        if (m_options.onUpdate)
            base::guarded(m_options.onUpdate);
        if (finished) {
            // Stopped first, so that the callback no longer finds this tween live; Qt deletes it
            // later, not here.
            stop();
            if (m_options.onComplete)
                base::guarded(m_options.onComplete);
        }
    }

    const QList<qreal>& path(const QByteArray& name)
    {
        QList<qreal>& points = m_paths[name];
        // Filled at the first step after the delay, when the start value is read. Controls that
        // lack the property are left out: x from 0 to 100 with {x: 40} and {y: 9} gives 0, 40,
        // 100.
        if (points.isEmpty()) {
            points.append(target->property(name).toReal());
            for (const TweenValues& control : std::as_const(m_options.bezier)) {
                if (control.contains(name))
                    points.append(control[name]);
            }
            points.append(ends.value(name));
        }
        return points;
    }

    TweenOptions m_options;
    // Must stay below m_options, which its initializer reads.
    QEasingCurve m_easing;
    QMap<QByteArray, QList<qreal>> m_paths;
};

void Tweens::addTween(QObject& target, const TweenValues& values, TweenOptions options)
{
    for (Tween* older : liveTweens(&target)) {
        const auto taken =
            older->ends.removeIf([&](const auto& entry) { return values.contains(entry.key()); });
        // A tween that moves x and opacity goes on with opacity when x is taken; one left with
        // nothing stops without onComplete.
        if (taken > 0 && older->ends.isEmpty())
            older->stop();
    }

    auto* tween = new Tween(target, values, std::move(options));
    tween->setParent(this);
    tween->start(QAbstractAnimation::DeleteWhenStopped);
}

bool Tweens::isTweening(const QObject& target) const
{
    return !liveTweens(&target).isEmpty();
}

void Tweens::pauseAllTweens()
{
    for (Tween* tween : liveTweens())
        tween->pause();
}

void Tweens::resumeAllTweens()
{
    for (Tween* tween : liveTweens()) {
        if (tween->state() == QAbstractAnimation::Paused)
            tween->resume();
    }
}

QList<Tweens::Tween*> Tweens::liveTweens(const QObject* target) const
{
    QList<Tween*> tweens;
    for (QObject* child : children()) {
        auto* tween = static_cast<Tween*>(child);
        if (tween->state() != QAbstractAnimation::Stopped && (!target || tween->target == target))
            tweens.append(tween);
    }
    return tweens;
}

} // namespace ui
