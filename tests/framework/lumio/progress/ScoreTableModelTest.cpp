/*
 * Checks the comparisons behind the score table, how tapping a column changes the order of its
 * rows, and the wording of durations. Comparisons are tried on every arrangement of a few
 * captions, while the model is tested through the texts it shows row by row.
 */
#include "framework/lumio/view/progress/ui/ScoreTableModel.h"
#include "framework/lumio/view/progress/ui/DurationText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lumio {
namespace {

using testing::ElementsAre;

QStringList column(const ScoreTableModel& model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.data(model.index(row, column)).toString());
    return texts;
}

/// Every order of the same captions sorts alike, so the order is total.
QStringList sortedInEveryOrder(QStringList captions, bool (*less)(const QString&, const QString&))
{
    // next_permutation reaches every arrangement only if it starts from the lowest one.
    std::ranges::sort(captions);
    QStringList first;
    do {
        QStringList sorted = captions;
        // A stable sort leaves ties in the order they came in, so two captions that the comparison
        // cannot tell apart would give different results and fail below.
        std::ranges::stable_sort(sorted, less);
        if (first.isEmpty())
            first = sorted;
        EXPECT_EQ(sorted, first) << "from " << captions.join(',').toStdString();
    } while (std::ranges::next_permutation(captions).found);
    return first;
}

TEST(ScoreTableModel, SetsSortByTheirNumberAndEmptyCaptionsComeFirst)
{
    // Set 1a and Set 1b have the same number and are told apart by the rest; 2 comes before 10,
    // which comparing text would reverse.
    EXPECT_THAT(sortedInEveryOrder({"Set 10", "Set 2", "Set 1b", "Set 1a", "", "Gap fill"},
                                   &ScoreTableModel::sortUnits),
                ElementsAre("", "Gap fill", "Set 1a", "Set 1b", "Set 2", "Set 10"));
    // Plain comparison of these would go round in a circle.
    EXPECT_THAT(sortedInEveryOrder({"set 1", "Set 2", "Sez"}, &ScoreTableModel::sortUnits),
                ElementsAre("set 1", "Set 2", "Sez"));
}

TEST(ScoreTableModel, ScoresWithoutAValueComeFirstAndNumbersSortByValue)
{
    // 9 and 9.0 are equal in value but still need a fixed order. "---" goes below even -1.
    EXPECT_THAT(sortedInEveryOrder({"75", "---", "0", "100", "9", "-1", "9.0"}, &ScoreTableModel::sortScores),
                ElementsAre("---", "-1", "0", "9", "9.0", "75", "100"));
}

TEST(ScoreTableModel, ATapSortsUpwardsTheNextOneDownAndNewRowsKeepTheSort)
{
    ScoreTableModel model;
    const auto text = [](int seconds) { return QString::number(seconds) + "s"; };
    model.setRows({{"Set 10", "A", "75", 90, "2025-02-10 09:00:00"},
                   {"Set 2", "B", "---", 600, "2025-02-11 09:00:00"},
                   {"Set 2", "C", "100", 30, "2025-02-09 09:00:00"}},
                  text);
    EXPECT_THAT(column(model, ScoreTableModel::EXERCISE), ElementsAre("A", "B", "C"));

    model.sortBy(ScoreTableModel::SCORE);
    EXPECT_THAT(column(model, ScoreTableModel::SCORE), ElementsAre("---", "75", "100"));
    // The same column again turns the order round; a different one starts upwards, as the next
    // step shows.
    model.sortBy(ScoreTableModel::SCORE);
    EXPECT_THAT(column(model, ScoreTableModel::SCORE), ElementsAre("100", "75", "---"));

    model.sortBy(ScoreTableModel::DURATION);
    // Sorted by the seconds and not by the text, which would put 600s before 90s.
    EXPECT_THAT(column(model, ScoreTableModel::DURATION), ElementsAre("30s", "90s", "600s"));
    // Equal units keep the order that they had.
    model.sortBy(ScoreTableModel::UNIT);
    // The sort by duration left C, A, B. Both rows of Set 2 come first now, still with C before B,
    // and Set 10 follows.
    EXPECT_THAT(column(model, ScoreTableModel::EXERCISE), ElementsAre("C", "B", "A"));
    EXPECT_THAT(column(model, ScoreTableModel::DATE),
                ElementsAre("2025-02-09 09:00", "2025-02-11 09:00", "2025-02-10 09:00"));

    // The sort by unit is still in force, so Set 1 moves ahead of Set 3.
    model.setRows({{"Set 3", "D", "5", 1, {}}, {"Set 1", "E", "6", 1, {}}}, text);
    EXPECT_THAT(column(model, ScoreTableModel::EXERCISE), ElementsAre("E", "D"));
}

TEST(DurationText, CountsWholeMinutesAndHours)
{
    // Below an hour, minutes are rounded: 89 seconds give 1 and 90 give 2. From an hour on they
    // are cut: 3719 seconds are a second short of 1 hr 2 min and show 1 min. Zero means no
    // duration.
    const std::pair<int, const char*> cases[] = {
        {0, "---"},           {1, "<1 min"},        {29, "<1 min"},         {30, "1 min"},     {89, "1 min"},
        {90, "2 mins"},       {149, "2 mins"},      {3540, "59 mins"},      {3569, "59 mins"}, {3600, "1 hr"},
        {3660, "1 hr 1 min"}, {3719, "1 hr 1 min"}, {7500, "2 hrs 5 mins"},
    };
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(displayDuration(seconds), shown) << seconds;
}

} // namespace
} // namespace lumio
