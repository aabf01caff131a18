/*
 * Checks the table from raw scores to bands, the rounding of the overall mean, and the two
 * calculator views on a test stage. The table and the rounding are static functions and need no
 * view. The view tests set inputs, calculate, and read back the state, bands and error marks. A
 * view keeps its results from one step to the next, so the order of the steps within a test
 * matters.
 */
#include "app/tolva/view/account/ui/ScoreCalculators.h"
#include "tests/app/tolva/account/CopyTable.h"
#include "tests/support/StageTest.h"

namespace tolva {
namespace {

using Column = ListeningReadingScoreCalculator::Column;

TEST(BandTable, EveryBandBeginsAtItsMinimumInEachColumn)
{
    // Band, then the least raw score for it in the listening, Academic and General Training columns.
    const std::tuple<double, int, int, int> rows[] = {
        {9, 39, 39, 39},   {8.5, 37, 37, 38}, {8, 35, 35, 37},   {7.5, 33, 33, 36}, {7, 30, 30, 34},
        {6.5, 27, 27, 32}, {6, 23, 23, 30},   {5.5, 20, 19, 27}, {5, 16, 15, 23},   {4.5, 13, 12, 19},
        {4, 9, 9, 15},     {3, 5, 5, 12},     {2, 3, 3, 8},      {1, 1, 1, 4}};
    for (const auto& [band, listening, academic, general] : rows) {
        // The same raw score can give different bands: 30 is a 7 for listening and Academic
        // reading but a 6 for General Training.
        const std::pair<Column, int> minimums[] = {{Column::Listening, listening},
                                                   {Column::AcademicReading, academic},
                                                   {Column::GeneralTrainingReading, general}};
        for (const auto& [column, minimum] : minimums) {
            SCOPED_TRACE(testing::Message() << "band " << band << ", column " << static_cast<int>(column));
            EXPECT_EQ(ListeningReadingScoreCalculator::bandFor(column, minimum), band);
            // Half a mark less must drop out of the band, which pins the minimum from both sides:
            // listening 35 gives 8, and 34.5 gives less.
            EXPECT_LT(ListeningReadingScoreCalculator::bandFor(column, minimum - 0.5), band);
        }
    }
    // Everything below the lowest minimum, negative scores included, is band 0.
    for (const double rawScore : {0.0, 0.5, -3.0})
        EXPECT_EQ(ListeningReadingScoreCalculator::bandFor(Column::Listening, rawScore), 0);
    // The General Training column starts at 4, so 3 earns nothing, though it would be band 2 in
    // the other two columns.
    EXPECT_EQ(ListeningReadingScoreCalculator::bandFor(Column::GeneralTrainingReading, 3), 0);
    EXPECT_EQ(ListeningReadingScoreCalculator::bandFor(Column::AcademicReading, 40), 9);
    // The raw score is not rounded up first: 38.5 misses the 39 needed for band 9.
    EXPECT_EQ(ListeningReadingScoreCalculator::bandFor(Column::Listening, 38.5), 8.5);
}

TEST(OverallBand, TheMeanGoesToTheNearestHalfBandWithHalvesUp)
{
    // Quarters go up and eighths go to the nearer side: 4, 4, 4.5, 4.5 has the mean 4.25 and gives
    // 4.5, while 4, 4, 4, 4.5 has 4.125 and gives 4. Likewise 6.75 gives 7, and 6.625 gives 6.5.
    const std::pair<std::array<double, 4>, double> cases[] = {
        {{5.5, 5.5, 5.5, 5.5}, 5.5}, {{4, 4, 4, 4.5}, 4},  {{4, 4, 4.5, 4.5}, 4.5}, {{6, 6, 6.5, 6.5}, 6.5},
        {{6.5, 6.5, 7, 7}, 7},       {{8.5, 9, 9, 9}, 9},  {{6, 6, 6, 6.5}, 6},     {{6, 6, 6, 7}, 6.5},
        {{6, 6.5, 7, 7}, 6.5},       {{6.5, 6.5, 7, 8}, 7}};
    for (const auto& [bands, overall] : cases)
        EXPECT_EQ(OverallScoreCalculator::overallBand(bands), overall);
}

class Calculators : public support::StageTest {
protected:
    Calculators()
    {
        copy.texts["rawScoreError"] = "Out of range";
        rawScores.setCopySource(&copy);
    }

    CopyTable copy;
    ListeningReadingScoreCalculator& rawScores = show(new ListeningReadingScoreCalculator);
    OverallScoreCalculator& overall = show(new OverallScoreCalculator);

    // Does not reset first, so marks and bands from the call before are still there when the new
    // inputs are calculated.
    void enter(const QString& examType, const QString& listening, const QString& reading)
    {
        rawScores.setProperty("examType", examType);
        rawScores.setProperty("listeningText", listening);
        rawScores.setProperty("readingText", reading);
        rawScores.calculate();
    }
    double band(const char* name) const { return rawScores.property(name).toDouble(); }
    QString error(const char* name) const { return rawScores.property(name).toString(); }
};

TEST_F(Calculators, AModuleAndOneGoodScoreAreNeededForAResult)
{
    enter("", "30", "30");
    EXPECT_TRUE(rawScores.property("examTypeMissing").toBool());
    EXPECT_EQ(rawScores.currentState(), "calculate");
    // Nothing has been calculated yet, so the band is still not a number rather than 0.
    EXPECT_TRUE(std::isnan(band("listeningBand")));

    // Too high, not a number, negative and not whole are all refused. One bad score holds back the
    // result even though the reading score is good.
    for (const char* bad : {"41", "abc", "-1", "3.5"}) {
        enter("Academic", bad, "30");
        EXPECT_FALSE(rawScores.property("examTypeMissing").toBool());
        EXPECT_FALSE(error("listeningError").isEmpty()) << bad;
        EXPECT_TRUE(error("readingError").isEmpty());
        EXPECT_EQ(rawScores.currentState(), "calculate");
    }

    // An empty input is no error and loses the mark that the loop left on it, but two empty ones
    // give no result.
    enter("Academic", "", "");
    EXPECT_TRUE(error("listeningError").isEmpty());
    EXPECT_EQ(rawScores.currentState(), "calculate");

    // 31 lies between the minimums 30 and 33, hence band 7. The input left empty counts as band 0.
    enter("Academic", "31", "");
    EXPECT_EQ(rawScores.currentState(), "result");
    EXPECT_EQ(band("listeningBand"), 7);
    EXPECT_EQ(band("readingBand"), 0);
}

TEST_F(Calculators, WithoutAModuleOnlyTheEmptyInputsLoseTheirMarks)
{
    enter("Academic", "41", "44");
    ASSERT_FALSE(error("listeningError").isEmpty());
    ASSERT_FALSE(error("readingError").isEmpty());

    enter("", "41", "");
    EXPECT_EQ(error("listeningError"), "Out of range") << "nothing was checked, so the mark stands";
    EXPECT_EQ(error("readingError"), "");
    EXPECT_EQ(rawScores.currentState(), "calculate");
}

TEST_F(Calculators, TheModuleChoosesTheReadingColumnAndResetKeepsItAndTheBands)
{
    // 36 is an 8 in the Academic column; the General Training column would give 7.5.
    enter("Academic", "36", "36");
    EXPECT_EQ(band("listeningBand"), 8);
    EXPECT_EQ(band("readingBand"), 8);

    rawScores.reset();
    EXPECT_EQ(rawScores.currentState(), "calculate");
    EXPECT_EQ(rawScores.property("listeningText").toString(), "");
    EXPECT_EQ(rawScores.property("examType").toString(), "Academic");
    EXPECT_EQ(band("readingBand"), 8);

    // 27 is a 6.5 for listening, but in the General Training column it just reaches 5.5.
    enter("GeneralTraining", "27", "27");
    EXPECT_EQ(band("listeningBand"), 6.5);
    EXPECT_EQ(band("readingBand"), 5.5);
}

TEST_F(Calculators, TheOverallCalculatorAlwaysGivesABandAndResetsToFiveAndAHalf)
{
    EXPECT_EQ(OverallScoreCalculator::bands(),
              QStringList({"4", "4.5", "5", "5.5", "6", "6.5", "7", "7.5", "8", "8.5", "9"}));
    // The choices are positions in bands(), and the initial 3 stands for 5.5.
    overall.calculate();
    EXPECT_EQ(overall.currentState(), "result");
    EXPECT_EQ(overall.property("result").toDouble(), 5.5);

    // Chooses 9, 10, 9, 10, which are the bands 8.5, 9, 8.5, 9. Their mean of 8.75 goes up to 9.
    for (int skill = 0; skill < 4; ++skill)
        overall.choose(skill, 9 + skill % 2);
    // Skills run from 0 to 3 and positions from 0 to 10, so both calls are ignored.
    overall.choose(4, 0);
    overall.choose(0, 11);
    EXPECT_EQ(overall.choices(), QList<int>({9, 10, 9, 10}));
    overall.calculate();
    EXPECT_EQ(overall.property("result").toDouble(), 9);

    overall.reset();
    EXPECT_EQ(overall.currentState(), "calculate");
    EXPECT_EQ(overall.choices(), QList<int>({3, 3, 3, 3}));
    // Resetting puts the choices back but leaves the last result in place.
    EXPECT_EQ(overall.property("result").toDouble(), 9);
}

} // namespace
} // namespace tolva
