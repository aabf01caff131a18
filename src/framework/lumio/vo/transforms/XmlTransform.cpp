/*
 * Rewrites parsed documents in place: one transform fills in link targets, the other sets the
 * enabled flags of a menu for a direct start. The latter first completes the ids from the exercise
 * up to the course, then sets flags from the courses down. The completed ids stay in `m_start` and
 * also apply to later loads.
 */
#include "framework/lumio/vo/transforms/XmlTransform.h"

#include "framework/lumio/vo/content/Exercise.h"
#include "framework/util/StringUtils.h"

namespace lumio {

namespace {

/// Replaces all bits of the flag, and answers `enabled`.
bool enable(const xml::Node& node, bool enabled)
{
    const int flag = enabled ? Exercise::EF_MENU_ON | Exercise::EF_NAVIGATE_ON : Exercise::EF_DISABLED;
    node.setAttribute("enabledFlag", QString::number(flag));
    return enabled;
}

/// The first element of that name and id, and with a `parentName` only directly below such an element.
xml::Node find(const xml::Node& document, const char* name, const QString& id,
               const char* parentName = nullptr)
{
    // An empty id means that this level was not given. It must not match an element whose own id
    // is empty.
    if (id.isEmpty())
        return {};
    for (const xml::Node& node : document.descendants(name)) {
        if (node.attribute("id") == id && (!parentName || node.parent().hasName(parentName)))
            return node;
    }
    return {};
}

} // namespace

void ExercisePathsTransform::transform(const xml::Node& document)
{
    const QVariantMap values{{"contentPath", m_paths.content}, {"sharedMedia", m_paths.sharedMedia}};
    for (const xml::Node& link : document.descendants("a")) {
        if (link.hasAttribute("href"))
            link.setAttribute("href", util::StringUtils::substitute(link.attribute("href"), values));
    }
}

void DirectStartDisableTransform::transform(const xml::Node& document)
{
    // The order matters: the exercise supplies the unit's id, which then finds the course. An id
    // found this way replaces the one given.
    if (const xml::Node exercise = find(document, "exercise", m_start.exerciseID, "unit"))
        m_start.unitID = exercise.parent().attribute("id");
    if (const xml::Node unit = find(document, "unit", m_start.unitID, "course"))
        m_start.courseID = unit.parent().attribute("id");
    // With an unknown course the menu stays untouched; going on would disable every course.
    if (!find(document, "course", m_start.courseID))
        return;

    for (const xml::Node& course : document.descendants("course")) {
        // `enable` comes first in the condition because each course needs its flag, also when no
        // unit is named. Units of the other courses keep theirs.
        if (enable(course, course.attribute("id") == m_start.courseID) && !m_start.unitID.isEmpty())
            rewriteUnits(course);
    }
}

void DirectStartDisableTransform::rewriteUnits(const xml::Node& course) const
{
    for (const xml::Node& unit : course.elements("unit")) {
        const bool isNamed = unit.attribute("id") == m_start.unitID;
        // In a `scorm` start the named unit keeps the flag it came with, while its siblings are
        // still disabled.
        if (!isNamed || !m_start.scorm)
            enable(unit, isNamed);
        if (isNamed)
            rewriteExercises(unit);
    }
}

void DirectStartDisableTransform::rewriteExercises(const xml::Node& unit) const
{
    // The first case that applies decides: `scorm` enables all exercises of the unit, an exercise
    // id leaves one on, a group id leaves that group on. With none of them the flags stay as they
    // are.
    for (const xml::Node& exercise : unit.elements("exercise")) {
        if (m_start.scorm)
            enable(exercise, true);
        else if (!m_start.exerciseID.isEmpty())
            enable(exercise, exercise.attribute("id") == m_start.exerciseID);
        else if (!m_start.groupID.isEmpty())
            enable(exercise, exercise.attribute("group") == m_start.groupID);
    }
}

} // namespace lumio
