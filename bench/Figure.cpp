/*
 * Keeps the list of figures and takes the measurements behind them. Constructing a Figure enters
 * its address in one shared list, and medianRatio() samples two things in alternation and divides
 * the medians.
 */
#include "bench/Figure.h"

#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace bench {

Figure::Figure(QString name, double target, Measure measure, Renderer renderer)
    : name(std::move(name)), target(target), measure(std::move(measure)), renderer(renderer)
{
    all().push_back(this);
}

std::vector<const Figure*>& Figure::all()
{
    // Made on first use, so a figure defined at namespace scope in another source file can enter
    // itself whichever file is initialised first.
    static std::vector<const Figure*> figures;
    return figures;
}

double timed(const std::function<void()>& action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    // Needs at least one value. An even count gives the upper of the middle two: of 4 values,
    // index 2.
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double medianRatio(const Sample& subject, const Sample& baseline, int rounds)
{
    subject();
    baseline();

    std::vector<double> subjects;
    std::vector<double> baselines;
    for (int round = 0; round < rounds; ++round) {
        subjects.push_back(subject());
        baselines.push_back(baseline());
    }
    if (qEnvironmentVariableIsSet("BANDWISE_BENCH_LOG"))
        std::fprintf(stderr, "medians: %.6g over %.6g\n", median(subjects), median(baselines));
    return median(subjects) / median(baselines);
}

} // namespace bench
