/*
 * Turns a unit of the menu into the row records that the coverage tab draws. Setting the unit runs
 * the virtual rowsOf once and stores its result: the base version gives a row per exercise, the
 * group version first rearranges the exercises under the course's groups. Since the rows are
 * stored, a later change in the menu shows only after the unit is set again.
 */
#include "framework/lumio/view/progress/ui/CoverageRenderers.h"

#include "framework/lumio/vo/content/Exercise.h"
#include "framework/util/XmlUtils.h"
#include "platform/base/Numbers.h"

namespace lumio {

namespace {

// Any number above zero counts as done; text that converts to NaN does not, as the comparison is
// then false.
bool isDone(const xml::Node& exercise)
{
    return base::toNumber(exercise.attribute("done")) > 0;
}

} // namespace

void CoverageUnitRenderer::setUnit(const QVariant& unit)
{
    const auto node = unit.value<xml::Node>();
    // A variant of another type yields a null node here, and a node that is no element is replaced
    // by one, so rowsOf is only called with a real element.
    m_unit = node && node.isElement() ? node : xml::Node();
    m_rows = m_unit ? rowsOf(m_unit) : QVariantList();
    emit unitChanged();
}

QVariantList CoverageUnitRenderer::rowsOf(const xml::Node& unit) const
{
    QVariantList rows;
    for (const xml::Node& exercise : unit.elements("exercise")) {
        // The enabled check comes first, so a disabled exercise reads "disabled" even if it has
        // been done.
        const QString state = !Exercise::exerciseEnabledInMenu(exercise) ? "disabled"
                              : isDone(exercise)                         ? "done"
                                                                         : "todo";
        rows.append(QVariantMap{{"caption", exercise.attribute("caption")}, {"state", state}});
    }
    return rows;
}

xml::Node CoverageGroupRenderer::coverageOf(const xml::Node& unit)
{
    xml::Node coverage = xml::Node::element("coverage");
    // The groups are siblings of the unit under the course, hence the step up to the parent.
    for (const xml::Node& groups : unit.parent().elements("groups")) {
        for (const xml::Node& group : groups.elements("group")) {
            // Every group gets its row, even with no exercise in it. With groups 1 and 2 and
            // exercises of groups 1, 1 and 2, the first row holds two copies and the second one.
            const xml::Node row = coverage.append(util::XmlUtils::copyTopLevelNode(group));
            for (const xml::Node& exercise : unit.elements("exercise")) {
                // The presence check matters where a group has no id: an exercise without a group
                // could otherwise match it, both attributes being empty.
                if (exercise.hasAttribute("group") && exercise.attribute("group") == group.attribute("id"))
                    row.append(util::XmlUtils::copyTopLevelNode(exercise));
            }
        }
    }
    return coverage;
}

QVariantList CoverageGroupRenderer::rowsOf(const xml::Node& unit) const
{
    QVariantList rows;
    for (const xml::Node& group : coverageOf(unit).elements("group")) {
        QVariantList marks;
        // A mark goes by `done` alone; only the group's own flag disables its row.
        for (const xml::Node& exercise : group.elements("exercise"))
            marks.append(QVariantMap{{"caption", exercise.attribute("caption")},
                                     {"state", isDone(exercise) ? "done" : "todo"}});
        // The row of a group is never "done", however many of its marks are; progress shows in the
        // marks alone.
        rows.append(QVariantMap{{"caption", group.attribute("caption")},
                                {"state", Exercise::exerciseEnabledInMenu(group) ? "todo" : "disabled"},
                                {"marks", marks}});
    }
    return rows;
}

} // namespace lumio
