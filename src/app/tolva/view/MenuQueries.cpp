/*
 * Reads courses, items and row data from the menu's nodes without changing them; classes are
 * compared exactly, including case.
 */
#include "app/tolva/view/MenuQueries.h"

#include "framework/lumio/vo/content/Exercise.h"
#include "platform/base/Numbers.h"

namespace tolva {

xml::Node findCourse(const xml::Node& menu, const QString& courseClass)
{
    for (const xml::Node& course : menu.elements("course")) {
        if (course.attribute("class") == courseClass)
            return course;
    }
    return {};
}

QStringList disabledCourseClasses(const xml::Node& menu)
{
    QStringList classes;
    for (const xml::Node& course : menu.elements("course")) {
        if (!lumio::Exercise::exerciseEnabledInMenu(course))
            classes.append(course.attribute("class"));
    }
    return classes;
}

xml::NodeList zoneItems(const xml::Node& course, const QString& unitClass)
{
    // Items of several units with the same class are joined into one list; without a match it
    // stays empty.
    xml::NodeList items;
    for (const xml::Node& unit : course.elements("unit")) {
        if (unit.attribute("class") == unitClass)
            std::ranges::copy(unit.elements("exercise"), std::back_inserter(items));
    }
    return items;
}

MenuRow MenuRow::of(const xml::Node& node)
{
    // A `done` of "2" counts as done, "0" does not. `difficultyExercise` stays an invalid variant,
    // for the caller to fill in for a practice group.
    return {.caption = node.attribute("caption"),
            .enabled = lumio::Exercise::exerciseEnabledInMenu(node),
            .done = base::toNumber(node.attribute("done")) > 0};
}

} // namespace tolva
