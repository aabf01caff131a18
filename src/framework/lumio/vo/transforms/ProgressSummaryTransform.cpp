/*
 * Keeps the menu's progress counters, in one of two ways. A full count works upwards from the
 * exercises through nested items and units to the courses and overwrites what was there. With an
 * exercise id, only that exercise's last score is added to the elements above it. Both use
 * `Stats`, whose raw sums are stored as attributes beside the averages, so that a later addition
 * can start from exact sums rather than rounded averages.
 */
#include "framework/lumio/vo/transforms/ProgressSummaryTransform.h"

#include "framework/lumio/vo/content/Exercise.h"
#include "platform/base/Numbers.h"

#include <cmath>

namespace lumio {

namespace {

double numberOf(const xml::Node& node, const char* attribute)
{
    return base::toNumber(node.attribute(attribute));
}

// A zero whole gives 0, so an element without scores, durations or enabled items still gets
// numbers.
double ratio(double part, double whole)
{
    return whole == 0 ? 0 : part / whole;
}

// `of` counts the enabled items and `count` those done at least once, while `totalDone` adds up
// how often they were done. Scores and durations have separate counts because a score may lack
// either.
struct Stats {
    double of = 0;
    double count = 0;
    double totalDone = 0;
    double totalScore = 0;
    double scoredCount = 0;
    double durationCount = 0;
    double duration = 0;

    static Stats readFrom(const xml::Node& node);
    void writeTo(const xml::Node& node) const;
    void add(const Stats& other);
    void addScore(const xml::Node& score);
};

// Reading, writing and adding all go through this table. A counter left out of it would be neither
// stored nor passed up to the parents.
constexpr std::pair<const char*, double Stats::*> COUNTERS[] = {
    {"of", &Stats::of},
    {"count", &Stats::count},
    {"totalDone", &Stats::totalDone},
    {"totalScore", &Stats::totalScore},
    {"scoredCount", &Stats::scoredCount},
    {"durationCount", &Stats::durationCount},
    {"duration", &Stats::duration},
};

Stats Stats::readFrom(const xml::Node& node)
{
    Stats stats;
    for (const auto& [name, counter] : COUNTERS)
        stats.*counter = numberOf(node, name);
    return stats;
}

void Stats::writeTo(const xml::Node& node) const
{
    const auto write = [&](const char* name, double value) {
        node.setAttribute(name, base::numberToString(value));
    };
    for (const auto& [name, counter] : COUNTERS)
        write(name, this->*counter);
    // The averages and the coverage are derived at each write and never read back. A total of 250
    // over 3 scores gives 83, and 2 items done of 3 give a coverage of 66.
    write("averageScore", std::floor(ratio(totalScore, scoredCount)));
    write("averageDuration", std::floor(ratio(duration, durationCount)));
    // Disabled items count as done but not as due, so `count` can pass `of`.
    write("coverage", qMin(100.0, std::floor(ratio(count, of) * 100)));
}

void Stats::add(const Stats& other)
{
    for (const auto& [name, counter] : COUNTERS)
        this->*counter += other.*counter;
}

void Stats::addScore(const xml::Node& score)
{
    // A score of 0 counts and lowers the average, so the attribute must be present to tell it from
    // no score. A duration of 0 is left out of both the sum and its count.
    if (const double percent = numberOf(score, "score"); percent >= 0 && score.hasAttribute("score")) {
        totalScore += percent;
        ++scoredCount;
    }
    if (const double seconds = numberOf(score, "duration"); seconds > 0) {
        duration += seconds;
        ++durationCount;
    }
}

// An item adds at most 1 to `count`, however often it was done. An enabled one with `done` 3 and
// scores of 80 and 60 gives `of` 1, `count` 1, `totalDone` 3, `totalScore` 140 and `scoredCount`
// 2.
Stats leafTotals(const xml::Node& item)
{
    Stats stats{.of = Exercise::exerciseEnabledInMenu(item) ? 1.0 : 0.0};
    if (const double done = numberOf(item, "done"); done > 0) {
        stats.count = 1;
        stats.totalDone = done;
    }
    for (const xml::Node& score : item.elements("score"))
        stats.addScore(score);
    return stats;
}

bool countsNestedItems(const xml::Node& item)
{
    const QString type = item.attribute("type");
    if (type == u"selector")
        return item.attribute("src") != u"video";
    return QStringList{"group", "video", "audio", "exercise", "pdf"}.contains(type);
}

// An item without nested exercises is counted but gets no counters of its own. One that has them
// but is of a type that does not count them returns zeros, so nothing below it reaches its
// parents.
Stats summariseNested(const xml::Node& item)
{
    const xml::NodeList nested = item.elements("exercise");
    if (nested.empty())
        return leafTotals(item);

    Stats stats;
    if (countsNestedItems(item)) {
        for (const xml::Node& child : nested)
            stats.add(summariseNested(child));
        stats.writeTo(item);
    }
    return stats;
}

void summariseCourse(const xml::Node& course)
{
    Stats courseStats;
    for (const xml::Node& unit : course.descendants("unit")) {
        Stats unitStats;
        // Directly below a unit only groups are entered. Any other item counts as a single one,
        // even if it has nested exercises.
        for (const xml::Node& item : unit.elements("exercise"))
            unitStats.add(item.attribute("type") == u"group" ? summariseNested(item) : leafTotals(item));
        unitStats.writeTo(unit);
        courseStats.add(unitStats);
    }
    courseStats.writeTo(course);
}

// The new score must already be the item's last child. `count` grows only if it is the item's
// first score, and `of` stays as it is because the item was counted there before. The walk starts
// at the parent and ends below `menu`, so the item itself gets no counters.
void addLastScore(const xml::Node& item)
{
    Stats added{.count = item.elements("score").size() == 1 ? 1.0 : 0.0, .totalDone = 1};
    added.addScore(item.childAt(item.childCount() - 1));
    for (xml::Node node = item.parent(); node && !node.hasName("menu"); node = node.parent()) {
        Stats stats = Stats::readFrom(node);
        stats.add(added);
        stats.writeTo(node);
    }
}

xml::NodeList modelElements(const xml::Node& document, const char* name)
{
    xml::NodeList found;
    for (const xml::Node& script : document.descendants("script")) {
        if (script.attribute("id") == u"model")
            std::ranges::move(script.descendants(name), std::back_inserter(found));
    }
    return found;
}

} // namespace

void ProgressSummaryTransform::transform(const xml::Node& document)
{
    if (m_exerciseID > -1) {
        const QString id = base::numberToString(m_exerciseID);
        for (const xml::Node& item : modelElements(document, "exercise")) {
            if (item.attribute("id") == id)
                return addLastScore(item);
        }
    }
    // Counting everything afresh also takes in a new score whose exercise was not found by its number.
    std::ranges::for_each(modelElements(document, "course"), summariseCourse);
}

} // namespace lumio
