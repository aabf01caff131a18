/*
 * Fills the panel with one group's exercises and sends out the one that is chosen. The nodes, rows
 * and row courses are built in the same order, so one index serves all three.
 */
#include "app/tolva/view/zone/PracticeZonePopoutView.h"

#include "app/tolva/view/MenuQueries.h"
#include "framework/util/XmlUtils.h"

namespace tolva {

void PracticeZonePopoutView::setGroup(const QString& caption, const xml::NodeList& exercises)
{
    m_caption = caption;
    m_exercises = exercises;
    // The panel as a whole takes its class from the first exercise, found by searching upwards at
    // any depth; an empty group has no class.
    m_courseClass = exercises.empty()
                        ? QString()
                        : util::XmlUtils::searchUpForNode(exercises.front(), "course").attribute("class");
    m_rows.clear();
    m_rowCourses.clear();
    for (const xml::Node& exercise : exercises) {
        m_rows.append(QVariant::fromValue(MenuRow::of(exercise)));
        m_rowCourses.append(exercise.parent().parent().attribute("class"));
    }
    emit groupChanged();
}

void PracticeZonePopoutView::selectExercise(int index)
{
    if (index >= 0 && index < std::ssize(m_exercises))
        emit exerciseSelect(xml::Node(m_exercises[index]));
}

} // namespace tolva
