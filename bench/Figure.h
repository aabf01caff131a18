#pragma once

#include <QString>

#include <benchmark/benchmark.h>

#include <functional>
#include <limits>
#include <vector>

/// Speed is only ever stated as a ratio of two things measured in the same run.
namespace bench {

/// Define one at namespace scope to add it:
///
///     const bench::Figure growth("layout-growth", 11, [] { return bench::medianRatio(large, small); });
struct Figure {
    /// What a figure that draws in this process draws with. The others run in any process.
    enum class Renderer { Any, OpenGL, Software };

    using Measure = std::function<double()>;

    Figure(QString name, double target, Measure measure, Renderer renderer = Renderer::Any);

    static std::vector<const Figure*>& all();

    QString name;
    /// The figure should be at most this. A figure that is only shown beside another has `NO_TARGET`.
    double target;
    Measure measure;
    Renderer renderer;
};

inline constexpr double NO_TARGET = std::numeric_limits<double>::infinity();

using Sample = std::function<double()>;

/// How long `action` takes, in seconds.
double timed(const std::function<void()>& action);

double median(std::vector<double> values);

/// The median of `subject` over that of `baseline`. They take turns, after one round to warm up.
double medianRatio(const Sample& subject, const Sample& baseline, int rounds = 15);

} // namespace bench
