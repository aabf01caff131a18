#include "framework/lumio/view/progress/components/ProgressCoverageView.h"

#include "framework/lumio/vo/content/Exercise.h"
#include "platform/base/Numbers.h"

namespace lumio {

namespace {

bool isDone(const xml::Node& exercise)
{
    return base::toNumber(exercise.attribute("done")) > 0;
}

QString stateOf(const xml::Node& exercise)
{
    if (!Exercise::exerciseEnabledInMenu(exercise))
        return "disabled";
    return isDone(exercise) ? "done" : "todo";
}

/// A mark in a group row goes by `done` alone; only the group's own flag disables its row.
QVariantMap groupRow(const xml::Node& group, const xml::Node& unit)
{
    QVariantList marks;
    for (const xml::Node& exercise : unit.elements("exercise")) {
        if (exercise.hasAttribute("group") && exercise.attribute("group") == group.attribute("id")) {
            marks.append(QVariantMap{{"caption", exercise.attribute("caption")},
                                     {"state", isDone(exercise) ? "done" : "todo"}});
        }
    }
    return {{"caption", group.attribute("caption")},
            {"state", Exercise::exerciseEnabledInMenu(group) ? "todo" : "disabled"},
            {"marks", marks}};
}

QVariantMap unitBlock(const xml::Node& unit, const xml::Node& course)
{
    const bool practice = unit.attribute("class") == "practice-zone";
    QVariantList rows;
    if (practice) {
        for (const xml::Node& groups : course.elements("groups")) {
            for (const xml::Node& group : groups.elements("group"))
                rows.append(groupRow(group, unit));
        }
    } else {
        for (const xml::Node& exercise : unit.elements("exercise"))
            rows.append(
                QVariantMap{{"caption", exercise.attribute("caption")}, {"state", stateOf(exercise)}});
    }
    return {{"caption", unit.attribute("caption")}, {"practice", practice}, {"rows", rows}};
}

} // namespace

void ProgressCoverageView::showCourse(const xml::Node& course)
{
    m_units.clear();
    for (const xml::Node& unit : course.elements("unit"))
        m_units.append(unitBlock(unit, course));
    emit unitsChanged();
}

void ProgressCoverageView::onSkinAttached()
{
    ProgressCourseView::onSkinAttached();
    for (const char* label :
         {"completeLabel", "notCompleteLabel", "othersLabel", "coverageInstructionLabel"}) {
        if (QQuickItem* part = this->part(label))
            part->setProperty("text", copy(label));
    }
}

void ProgressCoverageView::commitProperties()
{
    ProgressCourseView::commitProperties();
    emit updateComplete();
}

} // namespace lumio
