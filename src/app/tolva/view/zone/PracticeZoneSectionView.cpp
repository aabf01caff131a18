/*
 * Lists the groups of the course and, when one is selected, sends its visible exercises and
 * caption to whoever shows them. Rows and group nodes are filled side by side on each commit, so a
 * row's index also finds its node.
 */
#include "app/tolva/view/zone/PracticeZoneSectionView.h"

#include "app/tolva/view/MenuQueries.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "platform/base/Connect.h"

namespace tolva {

void PracticeZoneSectionView::commitProperties()
{
    AbstractZoneSectionView::commitProperties();

    m_groups.clear();
    m_rows.clear();
    for (const xml::Node& groups : course().elements("groups")) {
        for (const xml::Node& group : groups.elements("group")) {
            MenuRow row = MenuRow::of(group);
            row.difficultyExercise = QVariant::fromValue(getFirstExerciseInGroup(group));
            m_groups.push_back(group);
            m_rows.append(QVariant::fromValue(row));
        }
    }
    // An old index could name another group after the rebuild, so each commit drops the selection,
    // even when the course is the same.
    clearSelection();
    emit groupsChanged();
}

xml::NodeList PracticeZoneSectionView::exercisesOf(const xml::Node& group) const
{
    // Exercises do not lie inside their group's node: they are gathered from the whole course by a
    // "group" attribute equal to the group's "id". Their order is that of the course.
    xml::NodeList exercises = course().descendants("exercise");
    std::erase_if(exercises,
                  [&](const xml::Node& node) { return node.attribute("group") != group.attribute("id"); });
    return exercises;
}

xml::Node PracticeZoneSectionView::getFirstExerciseInGroup(const xml::Node& group) const
{
    const xml::NodeList exercises = exercisesOf(group);
    return exercises.empty() ? xml::Node() : exercises.front();
}

xml::NodeList PracticeZoneSectionView::selectedExercises() const
{
    if (m_selectedIndex < 0)
        return {};
    xml::NodeList exercises = exercisesOf(m_groups[m_selectedIndex]);
    std::erase_if(exercises, std::not_fn(&lumio::Exercise::showExerciseInMenu));
    return exercises;
}

void PracticeZoneSectionView::selectGroup(int index)
{
    // The range is checked first, so a bad index leaves the selection as it was. With three
    // groups, 3 is refused; 2 is selected and announced once, and a second 2 stops here because
    // nothing changed.
    if (index < 0 || index >= std::ssize(m_groups) ||
        !base::assign(this, m_selectedIndex, index, &PracticeZoneSectionView::selectedIndexChanged)) {
        return;
    }
    emit exercisesShow(selectedExercises(), m_groups[index].attribute("caption"));
}

// Once the index is back at -1, the group that was open can be chosen again; without this
// selectGroup would take it for a repeat.
void PracticeZoneSectionView::clearSelection()
{
    base::assign(this, m_selectedIndex, -1, &PracticeZoneSectionView::selectedIndexChanged);
}

} // namespace tolva
