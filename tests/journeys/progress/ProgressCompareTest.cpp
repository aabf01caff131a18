/*
 * Checks the compare tab, where a learner's figures stand beside those of everyone in a chosen
 * country. A choice of country sends a "getEveryoneSummary" call, whose answer fills the labels,
 * and the development server's record of calls shows what was asked and when. The tests steer that
 * server by holding, replacing or failing its answers, mostly before the step that sends the
 * request.
 */
#include "tests/journeys/progress/ProgressTest.h"

namespace lumio {
namespace {

using testing::ElementsAre;

class ProgressCompare : public ProgressTest {
protected:
    /// The country of each "getEveryoneSummary" call.
    QStringList askedCountries() const
    {
        QStringList countries;
        // Repeats stay in the list, in the order of the calls. The title is checked with EXPECT,
        // because a fatal assertion cannot stand in a function that returns a value.
        for (const devserver::Call& call : server.calls("getEveryoneSummary")) {
            EXPECT_EQ(call.argument(0).toString(), "52");
            countries.append(call.argument(1).toString());
        }
        return countries;
    }

    QString everyoneInReading() const { return textOf("readingCompare/everyoneLabel"); }
};

TEST_F(ProgressCompare, OffersTheLearnersCountryAndAsksAgainAtEachChoiceAndEachShowing)
{
    signIn(MEI);
    openProgress();
    openTab("compare");
    // China stands twice: right after Worldwide as the learner's own country, and again at its
    // place in the alphabet.
    EXPECT_THAT(item("countrySelection").property("items").toStringList(),
                ElementsAre("Worldwide", "China", "Brazil", "China", "Egypt", "India", "Vietnam"));
    EXPECT_EQ(textOf("everyoneScoreLegendLabel"), "Everyone’s score: Worldwide");
    const QString worldwide = everyoneInReading();
    // The chooser's skin is open while its wheel is.
    const QQuickItem& chooser = *dynamic_cast<ui::SkinnableComponent&>(item("countrySelection")).skin();
    EXPECT_EQ(chooser.state(), "normal");
    tap("countrySelection");
    settle();
    EXPECT_EQ(chooser.state(), "open");
    EXPECT_THAT(item("spinnerList/row").metaObject()->className(),
                testing::StartsWith("ProgressDropDownItemRenderer"));
    EXPECT_TRUE(sees("spinnerList/row/text=Worldwide"));
    // Centres a part 11 wide in the fill: a fill of 41 puts it at x = 15.
    EXPECT_EQ(item("countrySelection/arrowGroup").x(), (item("countrySelection/fill").width() - 11) / 2);
    tap("countrySelection");
    settle();
    // Closed on the entry already chosen, it asks again.
    EXPECT_EQ(chooser.state(), "normal");

    chooseCountry("Brazil");
    EXPECT_EQ(textOf("everyoneScoreLegendLabel"), "Everyone’s score: Brazil");
    EXPECT_NE(everyoneInReading(), worldwide);
    // The same country once more, which must send a second request and not be skipped as no
    // change.
    chooseCountry("Brazil");

    openTab("analysis");
    openTab("compare");
    EXPECT_EQ(item("countrySelection").property("selectedIndex"), 0);
    EXPECT_EQ(everyoneInReading(), worldwide);
    // In order: the first showing, the wheel closed on Worldwide, Brazil twice, and the return to
    // the tab, which has put the choice back to the first entry.
    EXPECT_THAT(askedCountries(), ElementsAre("Worldwide", "Worldwide", "Brazil", "Brazil", "Worldwide"));
}

TEST_F(ProgressCompare, ALateAnswerForAnEarlierCountryIsDropped)
{
    signIn(MEI);
    openProgress();
    // From here requests wait on the server. Number 0 is the Worldwide one sent by opening the tab
    // and number 1 is India's, so releasing 1 first makes the answers arrive in reverse order.
    server.hold("getEveryoneSummary");
    openTab("compare");
    chooseCountry("India");
    server.releaseOne("getEveryoneSummary", 1);
    flush();
    const QString india = everyoneInReading();
    EXPECT_EQ(textOf("everyoneScoreLegendLabel"), "Everyone’s score: India");

    server.releaseOne("getEveryoneSummary", 0);
    flush();
    EXPECT_EQ(everyoneInReading(), india);
    EXPECT_EQ(textOf("everyoneScoreLegendLabel"), "Everyone’s score: India");
    server.restore("getEveryoneSummary");
}

TEST_F(ProgressCompare, CoursesThatTheServerDoesNotNameShowZeroAndValuesAreNotRounded)
{
    // Only one course is in the answer, so reading shows its 57.5 with the fraction kept and
    // writing falls back to 0%. It is set before the tab opens, because opening it sends the
    // request.
    server.answer("getEveryoneSummary",
                  amf::Value::object({{"1000", amf::Value::object({{"AverageScore", 57.5}, {"Count", 3}})}}));
    signIn(MEI);
    openProgress();
    openTab("compare");
    EXPECT_EQ(everyoneInReading(), "57.5%");
    EXPECT_EQ(textOf("writingCompare/everyoneLabel"), "0%");

    // An empty answer counts as an answer: the 57.5% gives way to 0%, unlike a failed request,
    // which leaves the old figure standing.
    server.answer("getEveryoneSummary", amf::Value());
    chooseCountry("Egypt");
    EXPECT_EQ(everyoneInReading(), "0%");
}

TEST_F(ProgressCompare, AFailedRequestIsShownAndTheChartKeepsItsFigures)
{
    signIn(MEI);
    openProgress();
    openTab("compare");
    const QString worldwide = everyoneInReading();
    server.fail("getEveryoneSummary");
    chooseCountry("Vietnam");
    EXPECT_EQ(textOf("errorView/errorMessage"),
              "We could not fetch the other learners’ scores. Please start Bandwise again.");
    EXPECT_EQ(everyoneInReading(), worldwide);
}

TEST_F(ProgressCompare, TheServerReadsTheCountriesInChinese)
{
    device.runtime.language = "zh-CN";
    launch();
    signIn(MEI);
    openProgress();
    openTab("compare");
    const QString worldwide = everyoneInReading();
    chooseCountry("巴西");
    const QString brazil = everyoneInReading();
    // A figure other than the worldwide one shows that the Chinese name was understood. The
    // English run below must then give the same two figures.
    EXPECT_NE(brazil, worldwide);
    EXPECT_EQ(textOf("everyoneScoreLegendLabel"), "所有学员的成绩：巴西");

    device.runtime.language = "en";
    launch();
    signIn(MEI);
    openProgress();
    openTab("compare");
    EXPECT_EQ(everyoneInReading(), worldwide);
    chooseCountry("Brazil");
    EXPECT_EQ(everyoneInReading(), brazil);
}

} // namespace
} // namespace lumio
