#include "app/tolva/view/zone/PracticeZoneSectionView.h"

#include "app/tolva/view/MenuQueries.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "platform/base/Connect.h"
#include "platform/base/Logger.h"
#include "platform/base/Numbers.h"

namespace tolva {

namespace {

const auto logger = base::Logger::of<PracticeZoneSectionView>();

constexpr int MAX_DIFFICULTY = 3;

} // namespace

void PracticeZoneSectionView::commitProperties()
{
    AbstractZoneSectionView::commitProperties();

    m_groups.clear();
    m_rows.clear();
    for (const xml::Node& groups : course().elements("groups")) {
        for (const xml::Node& group : groups.elements("group")) {
            MenuRow row = MenuRow::of(group);
            row.difficulty = difficultyOf(group);
            m_groups.push_back(group);
            m_rows.append(QVariant::fromValue(row));
        }
    }
    clearSelection();
    emit groupsChanged();
}

xml::NodeList PracticeZoneSectionView::exercisesOf(const xml::Node& group) const
{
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

int PracticeZoneSectionView::difficultyOf(const xml::Node& group) const
{
    const QString difficulty = getFirstExerciseInGroup(group).attribute("difficulty");
    if (base::toInt(difficulty) > MAX_DIFFICULTY)
        logger.error("Illegal difficulty value {0}", difficulty);
    return std::clamp(base::toInt(difficulty), 0, MAX_DIFFICULTY);
}

void PracticeZoneSectionView::selectGroup(int index)
{
    if (index < 0 || index >= std::ssize(m_groups) ||
        !base::assign(this, m_selectedIndex, index, &PracticeZoneSectionView::selectedIndexChanged)) {
        return;
    }
    emit exercisesShow(selectedExercises(), m_groups[index].attribute("caption"));
}

void PracticeZoneSectionView::clearSelection()
{
    base::assign(this, m_selectedIndex, -1, &PracticeZoneSectionView::selectedIndexChanged);
}

} // namespace tolva
