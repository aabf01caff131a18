/*
 * Flattens the units, exercises and scores of a course into table rows, one for each score
 * element, so an exercise tried three times gives three rows. The base class calls showCourse
 * whenever the course or menu has changed, and the rows go to the table model, which also does the
 * sorting.
 */
#include "framework/lumio/view/progress/components/ProgressScoreView.h"

#include "framework/lumio/view/progress/ui/DurationText.h"
#include "platform/base/Numbers.h"

namespace lumio {

namespace {

// Looks through all groups of the course and returns the caption of the first with this id, or a
// null string if there is none.
QString groupCaption(const xml::Node& course, const QString& id)
{
    for (const xml::Node& groups : course.elements("groups")) {
        for (const xml::Node& group : groups.elements("group")) {
            if (group.attribute("id") == id)
                return group.attribute("caption");
        }
    }
    return {};
}

} // namespace

void ProgressScoreView::sortBy(int column)
{
    m_rows.sortBy(column);
    emit sortChanged();
}

void ProgressScoreView::onViewCreationComplete()
{
    QStringList titles;
    // Columns count from 1, with the last one included, so the copy ids run from scoreGridC1 up to
    // the column count.
    for (int column = 1; column <= ScoreTableModel::COLUMN_COUNT; ++column)
        titles.append(copy("scoreGridC" + QString::number(column)));
    base::assign(this, m_columnTitles, titles, &ProgressScoreView::columnTitlesChanged);
}

void ProgressScoreView::showCourse(const xml::Node& course)
{
    std::vector<ScoreTableModel::Row> rows;
    for (const xml::Node& unit : course.elements("unit")) {
        for (const xml::Node& exercise : unit.elements("exercise")) {
            // An exercise that names a group is listed under the group's caption instead of its
            // unit's. This holds even if the group is not found, and the caption is then empty.
            const QString unitCaption = exercise.hasAttribute("group")
                                            ? groupCaption(course, exercise.attribute("group"))
                                            : unit.attribute("caption");
            for (const xml::Node& score : exercise.elements("score")) {
                const QString value = score.attribute("score");
                const double number = base::toNumber(value);
                // Zero is a real score: "0" and "85" are shown as they stand, while "-1" becomes
                // "---". So does text that converts to NaN, because any comparison with NaN is
                // false.
                const QString displayScore = number >= 0 ? value : "---";
                // Kept on the menu, as other readers of the cached model expect.
                score.setAttribute("caption", exercise.attribute("caption"));
                score.setAttribute("unitCaption", unitCaption);
                score.setAttribute("displayScore", displayScore);
                rows.push_back({unitCaption, exercise.attribute("caption"), displayScore,
                                base::toInt(score.attribute("duration")), score.attribute("datetime")});
            }
        }
    }
    // The rows are moved into the model, so the emptiness check below has to ask the model, and
    // only after this call.
    m_rows.setRows(std::move(rows), displayDuration);
    base::assign(this, m_noScores, m_rows.isEmpty(), &ProgressScoreView::noScoresChanged);
}

} // namespace lumio
