/*
 * Checks the figures on the progress tabs: exercises done, scores, average and study time. The
 * data comes from three sources: exercises done during the test, a learner who already has
 * results, and menus written by the test and served in place of the usual one. A menu is put in
 * place before signing in, and a second one takes effect after signing out and in again. The grid
 * is read as lines of text whose cells are parted by "|".
 */
#include "framework/lumio/model/DataProxy.h"
#include "framework/lumio/view/progress/ui/StackedBarChart.h"
#include "tests/journeys/progress/ProgressTest.h"

namespace lumio {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

using ProgressResults = ProgressTest;

TEST_F(ProgressResults, AMarkInAGroupRowNamesItsExerciseUnderTheMouse)
{
    signIn();
    openProgress();
    const QList<QQuickItem*> marks = findAll("exerciseIndicator");
    // Fatal, because the two marks are used by index below.
    ASSERT_GE(marks.size(), 2);
    const QString tip = "exerciseIndicator/toolTip/text=Three ways to read";
    EXPECT_FALSE(sees(tip));
    pointer = Pointer::Mouse;
    moveTo(centreOf(*marks[1]));
    EXPECT_TRUE(sees(tip));
    // The tip belongs to the second mark alone, so it must go when the mouse moves on to the
    // first.
    moveTo(centreOf(*marks[0]));
    EXPECT_FALSE(sees(tip));
    screenshot("progress-coverage-tip");
}

TEST_F(ProgressResults, EveryTabShowsTheExercisesJustFinishedAndTheNextLearnerSeesOnlyTheirOwn)
{
    signIn();
    openProgress();
    EXPECT_EQ(textOf("progressBar/commentLabel"), "Reading: you have done 0%");
    EXPECT_TRUE(findAll("exerciseIndicator").size() > 0);
    openTab("score");
    EXPECT_TRUE(sees("ScoreEmptyScoreLabelButton"));
    openTab("analysis");
    EXPECT_EQ(textOf("analysisTimeLabel"), "Minutes of study: 0");

    // Together 190 seconds. The total counts whole minutes and gives 3, while each row rounds its
    // own time: 150 seconds to 3 mins and 40 seconds to 1 min. The rows therefore add up to more
    // than the total.
    markUnanswered("Sentence completion", "Gardens in the sky", 150s);
    markUnanswered("Scanning for detail", "Scan the library notice", 40s);
    openProgress();
    // The analysis tab was the last one open, yet the screen starts on coverage again.
    EXPECT_EQ(progressState(), "coverage");
    EXPECT_EQ(textOf("progressBar/commentLabel"), "Reading: you have done 14%");
    EXPECT_EQ(findAll("exerciseIndicator/doneIcon").size(), 2);
    openTab("analysis");
    EXPECT_EQ(textOf("analysisTimeLabel"), "Minutes of study: 3");
    EXPECT_EQ(textOf("readingAnalysisBox/timeLabel"), "3 mins");
    EXPECT_EQ(textOf("writingAnalysisBox/timeLabel"), "---");

    openTab("score");
    EXPECT_FALSE(sees("ScoreEmptyScoreLabelButton"));
    // Unanswered exercises count as scores of 0, so there is an average now and the label for an
    // empty grid is gone.
    EXPECT_EQ(textOf("progressBar/commentLabel"), "Reading: your average score is 0%");
    const QStringList rows = gridRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].startsWith("Sentence completion|Gardens in the sky|0|3 mins|"))
        << rows[0].toStdString();
    EXPECT_TRUE(rows[1].startsWith("Scanning for detail|Scan the library notice|0|1 min|"))
        << rows[1].toStdString();

    openTab("compare");
    EXPECT_EQ(textOf("readingCompare/myLabel"), "0%");
    EXPECT_NE(textOf("readingCompare/everyoneLabel"), "0%");
    screenshot("progress-after-two-exercises");

    signOut();
    signIn(MEI);
    openProgress();
    EXPECT_EQ(progressState(), "coverage");
    EXPECT_EQ(textOf("progressBar/commentLabel"), "Reading: you have done 64%");
    openTab("score");
    const QString meisRows = gridRows().join('\n');
    EXPECT_TRUE(meisRows.contains("Sentence completion|Gardens in the sky|76|")) << meisRows.toStdString();
    // The first learner's two results were both 0, so a 0 among these rows would mean that they
    // had been carried over.
    EXPECT_FALSE(meisRows.contains("|0|"));
    openTab("compare");
    // The mean of 88, 82, 76, 73 and 66, the scores that the sorting test finds in this learner's
    // grid. Entries shown as "---" do not count.
    EXPECT_EQ(textOf("readingCompare/myLabel"), "77%");
}

TEST_F(ProgressResults, TheCourseChosenOnOneTabIsTheCourseOfTheOther)
{
    signIn(MEI);
    openProgress();
    tap("writingCourseTab");
    advance(2s);
    EXPECT_EQ(proxy<DataProxy>().get(DataProxy::CURRENT_COURSE_CLASS), "writing");
    EXPECT_TRUE(textOf("progressBar/commentLabel").startsWith("Writing: you have done"));

    openTab("score");
    EXPECT_TRUE(textOf("progressBar/commentLabel").startsWith("Writing: your average score is"));
    EXPECT_EQ(item("progressCourseButtonBar").property("selectedIndex"), 1);

    // A choice made elsewhere moves the tab that is shown.
    proxy<DataProxy>().set(DataProxy::CURRENT_COURSE_CLASS, "listening");
    advance(2s);
    EXPECT_TRUE(textOf("progressBar/commentLabel").startsWith("Listening: your average score is"));
}

TEST_F(ProgressResults, TheGridSortsByTheHeadingTappedAndBackAgain)
{
    signIn(MEI);
    openProgress();
    openTab("score");
    // Cells are counted from 0, so the third heading, scoreGridC3, belongs to column 2.
    const auto columnOf = [this](int column) {
        QStringList cells;
        for (const QString& row : gridRows())
            cells.append(row.split('|')[column]);
        return cells;
    };
    tap("scoreGridC3");
    // The first tap sorts upwards, with "---" below every number. The second turns the order round
    // and puts "---" after the lowest score.
    EXPECT_THAT(columnOf(2).mid(0, 6), ElementsAre("---", "---", "---", "---", "66", "73"));
    tap("scoreGridC3");
    EXPECT_THAT(columnOf(2).mid(0, 6), ElementsAre("88", "82", "76", "73", "66", "---"));

    // The sort stays while the learner looks at another tab.
    openTab("coverage");
    openTab("score");
    EXPECT_EQ(columnOf(2).first(), "88");
    screenshot("progress-scores-sorted");
}

TEST_F(ProgressResults, TimesTakenKeepTheirUnitWordsInChinese)
{
    device.runtime.language = "zh-CN";
    launch();
    signIn(MEI);
    openProgress();
    openTab("score");
    const QStringList rows = gridRows();
    ASSERT_FALSE(rows.isEmpty());
    // Accepts "---", "<1 min", "3 mins", "1 hr" or "2 hrs 5 mins", but nothing before or after
    // them, so a translated unit fails.
    const QRegularExpression time(R"(^(---|<1 min|\d+ mins?|\d+ hrs?( \d+ mins?)?)$)");
    for (const QString& row : rows)
        EXPECT_TRUE(time.match(row.split('|')[3]).hasMatch()) << row.toStdString();
    // At least one row must carry a real time, or a grid full of "---" would pass the check above.
    EXPECT_THAT(rows.join('|').toStdString(), testing::HasSubstr(" mins|"));
}

TEST_F(ProgressResults, TheTimeBarSplitsByCourseAndCountsWholeMinutes)
{
    const QString course = R"(<course id="%1" class="%2" caption="%2"><unit id="%10" class="practice-zone">
        <exercise id="%11" href="a.xml" done="1"><score score="50" duration="%3" datetime="2025-01-01 10:00:00"/>
        </exercise></unit></course>)";
    // Serves a menu with one scored exercise in each of three courses, its duration in seconds.
    // The listening course stays without units, to show how a course with no time at all appears.
    const auto serveDurations = [&](int reading, int writing, int speaking) {
        server.serve(
            "menu-Academic-FullVersion.xml",
            (R"(<html><head><script id="model" type="application/xml"><menu id="52">)" +
             course.arg(1).arg("reading").arg(reading) + course.arg(2).arg("writing").arg(writing) +
             course.arg(3).arg("speaking").arg(speaking) +
             R"(<course id="4" class="listening" caption="listening"/></menu></script></head></html>)")
                .toUtf8());
    };
    // 1200 seconds in all make 20 minutes. Reading has half of them and the other two a quarter
    // each, which are the shares the chart must draw.
    serveDurations(600, 300, 300);
    signIn();
    openProgress();
    openTab("analysis");
    EXPECT_EQ(textOf("analysisTimeLabel"), "Minutes of study: 20");
    auto* chart = qobject_cast<StackedBarChart*>(&item("stackedChart"));
    ASSERT_NE(chart, nullptr);
    const qreal whole = chart->width();
    EXPECT_THAT(chart->segmentWidths(),
                ElementsAre(testing::DoubleEq(whole / 2), testing::DoubleEq(whole / 4),
                            testing::DoubleEq(whole / 4), 0));
    // The segments follow the new width at once and keep their shares: 400 splits into 200, 100
    // and 100.
    chart->setWidth(400);
    EXPECT_THAT(chart->segmentWidths(), ElementsAre(200, 100, 100, 0));
    EXPECT_EQ(textOf("listeningAnalysisBox/timeLabel"), "---");
    EXPECT_EQ(textOf("readingAnalysisBox/shareLabel"), "50% of your time");
    EXPECT_EQ(item("readingAnalysisBox/fillColour").property("color").value<QColor>(), QColor("#26A69A"));
    EXPECT_EQ(item("listeningAnalysisBox/fillColour").property("color").value<QColor>(), QColor("#9886EE"));

    // 119 seconds fall one short of two minutes. The total must say 1, where rounding would give
    // 2.
    serveDurations(59, 60, 0);
    signOut();
    signIn();
    openProgress();
    openTab("analysis");
    EXPECT_EQ(textOf("analysisTimeLabel"), "Minutes of study: 1");
    EXPECT_EQ(qobject_cast<StackedBarChart*>(&item("stackedChart"))->segmentWidths().last(), 0);
}

TEST_F(ProgressResults, AGridOfThousandsOfScoresDrawsOnlyTheRowsInView)
{
    QByteArray scores;
    for (int i = 0; i < 3000; ++i)
        scores += QString(R"(<score score="%1" duration="%2" datetime="2025-01-01 10:00:00"/>)")
                      .arg(i % 7 == 0 ? -1 : i % 101)
                      .arg(60 * (i % 50))
                      .toUtf8();
    server.serve("menu-Academic-FullVersion.xml",
                 R"(<html><head><script id="model" type="application/xml"><menu id="52">
                    <course id="1" class="reading" caption="Reading"><unit id="2" class="practice-zone" caption="Practice">
                    <exercise id="3" caption="Drill" href="drill.xml" done="3000">)" +
                     scores + "</exercise></unit></course></menu></script></head></html>");
    signIn();
    openProgress();
    openTab("score");
    // Far fewer rows than the 3000 scores may be made into items.
    EXPECT_LT(gridRows().size(), 20);
    EXPECT_LT(findAll("scoreDetailsDataGrid/text=Drill").size(), 20);

    tap("scoreGridC3");
    tap("scoreGridC3");
    // The second tap sorts downwards. A 100 in the first row shows that the sort covers the whole
    // list and not just the rows drawn.
    EXPECT_TRUE(gridRows().first().startsWith("Practice|Drill|100|")) << gridRows().first().toStdString();
}

} // namespace
} // namespace lumio
