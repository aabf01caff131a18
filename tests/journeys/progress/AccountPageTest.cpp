/*
 * Drives the profile page through its exam date, countdown, study guides and score calculators,
 * and compares what the page shows with the calls that the fake server recorded and with the user
 * held by LoginProxy. Expected dates are worked out from the simulated clock, which a few tests
 * set themselves. A learner must be signed in before the profile is opened. Tests that change the
 * user directly do so before opening the page, and go by way of the home tab when they need to
 * open it again.
 */
#include "app/tolva/view/account/AccountView.h"
#include "framework/common/model/LoginProxy.h"
#include "tests/journeys/zones/ZonesTest.h"

namespace tolva {
namespace {

class AccountPage : public ZonesTest {
protected:
    void openProfile() { tapAndSettle("myProfileViewNavigatorTab"); }

    QStringList countdown() const
    {
        return {textOf("daysTxt"), textOf("hoursTxt"), textOf("minsTxt"), textOf("secsTxt")};
    }
    /// The exam date of the last "updateUser" call.
    QString sentBirthday() const
    {
        // Without a call the result is an empty string, so a comparison fails plainly instead of
        // reading the last element of an empty list.
        const auto calls = server.calls("updateUser");
        return calls.empty() ? QString() : calls.back().argument(0)["birthday"].toString();
    }
    // The day is found by its text in the month on show. A small number can appear twice, once for
    // a neighbouring month, so callers pass days such as 14, 21 or 30.
    void chooseDay(const QString& day)
    {
        tap("examDateField");
        settle();
        tap("monthChooser/text=" + day);
        settle();
    }
};

TEST_F(AccountPage, TheExamDateReachesTheServerSurvivesASignInAndDrivesBothCountdowns)
{
    // The clock stands at 10:00 on Monday 3 March 2025.
    signIn(NEWCOMER);
    openProfile();
    // Filling the page from the user must not count as a change made by the learner.
    EXPECT_THAT(server.operations(), testing::Not(testing::Contains("updateUser")));
    EXPECT_EQ(textOf("countdownLabel"), view<AccountView>()->copy("alertEmptyDateLabel"));
    EXPECT_EQ(countdown(), QStringList({"--", "--", "--", "--"}));
    EXPECT_EQ(textOf("examDateField/labelDisplay"), "");
    // The steppers show a time even without a date: the hour is 10, and the minutes stand at their
    // lower end, so they cannot go down.
    EXPECT_EQ(textOf("examHours/valueLabel"), "10");
    EXPECT_FALSE(item("examMinutes/decrementButton").isEnabled());
    screenshot("profile-empty-en");

    // Picking the day is enough to send the update, with the steppers' time added. Hours and
    // minutes go out without leading zeros, hence "10:0".
    chooseDay("21");
    EXPECT_EQ(textOf("examDateField/labelDisplay"), "21 March 2025");
    EXPECT_EQ(sentBirthday(), "2025-03-21 10:0");
    tap("examHours/decrementButton");
    for (int i = 0; i < 5; ++i)
        tap("examMinutes/incrementButton");
    // Each tap sends an update of its own: one for the day, one for the hour and five for the
    // minutes make 7.
    EXPECT_EQ(server.calls("updateUser").size(), 7);
    EXPECT_EQ(sentBirthday(), "2025-03-21 9:5");
    EXPECT_EQ(server.learner(NEWCOMER).birthday, "2025-03-21 9:5");
    // From 10:00 on 3 March to 9:05 on 21 March is 18 days less 55 minutes, or 17 days, 23 hours
    // and 5 minutes. The seconds already past bring the minutes down to 04, and the seconds field
    // is left out because its value depends on the run.
    EXPECT_EQ(textOf("countdownLabel"), "There is still time to practise. Keep going!");
    // Some seconds past 10:00 on 3 March.
    EXPECT_EQ(countdown().mid(0, 3), QStringList({"17", "23", "04"}));
    screenshot("profile-full-en");

    tapAndSettle("myProfileViewNavigatorButton1");
    // The notice says 18 days where the countdown shows 17 and some hours, so the two do not cut
    // off the remaining time alike.
    EXPECT_EQ(textOf("noticeLabel"), "You have 18 days until your test.");

    // "updateUser" sent no password, so the stored one still lets the learner in.
    EXPECT_EQ(server.calls("updateUser").back().argument(0)["password"].toString(), "");
    signOut();
    signIn(NEWCOMER);
    openProfile();
    // The stored "2025-03-21 9:5" has to be read back without its leading zeros.
    EXPECT_EQ(textOf("examDateField/labelDisplay"), "21 March 2025");
    EXPECT_EQ(textOf("examHours/valueLabel"), "9");
    EXPECT_EQ(textOf("examMinutes/valueLabel"), "5");
    EXPECT_EQ(countdown()[0], "17");
}

TEST_F(AccountPage, EachLearnerSeesOnlyTheirOwnDetailsAndDate)
{
    signIn(MEI);
    openProfile();
    EXPECT_EQ(textOf("fullNameLabel"), "Mei Lin");
    EXPECT_EQ(textOf("startDateLabel"), "17 January 2025");
    EXPECT_EQ(textOf("examDateField/labelDisplay"), "27 March 2025");
    // Midday or any time from 10:00 on 27 March would give 24, so 23 also shows that the time of
    // day counts.
    EXPECT_EQ(countdown()[0], "23");

    signOut();
    signIn(NEWCOMER);
    openProfile();
    EXPECT_EQ(textOf("fullNameLabel"), "Sam Okafor");
    // The newcomer has no date, so anything left over from the learner before would show here.
    EXPECT_EQ(textOf("examDateField/labelDisplay"), "");
    EXPECT_EQ(countdown()[0], "--");
}

TEST_F(AccountPage, APastOrUnreadableDateLeavesTheFieldEmptyAndAStepperKeepsThePastDay)
{
    signIn(NEWCOMER);
    const auto user = proxy<common::LoginProxy>().user();
    user->birthday = "soon";
    openProfile();
    EXPECT_EQ(textOf("countdownLabel"), view<AccountView>()->copy("alertEmptyDateLabel"));
    tap("examMinutes/incrementButton");
    // With no day to combine the new time with, the stepper sends the stored text back unchanged.
    EXPECT_EQ(server.calls("updateUser").back().argument(0)["birthday"], "soon");

    // The page is left and opened again so that it takes up the date written straight into the
    // user.
    tapAndSettle("homeViewNavigatorTab");
    user->birthday = "2025-02-20 08:30:00";
    openProfile();
    EXPECT_EQ(textOf("examDateField/labelDisplay"), "");
    EXPECT_EQ(textOf("countdownLabel"), view<AccountView>()->copy("countDownLabel3"));
    tap("examHours/incrementButton");
    // One step takes 8:30 to 9:30 and keeps 20 February, although the date field shows nothing for
    // a day that has passed.
    EXPECT_EQ(sentBirthday(), "2025-02-20 9:30");
}

TEST_F(AccountPage, ALateHourOnTheDayTheClocksGoForwardStaysOnThatDay)
{
    // A null value means that the variable was not set, which differs from being set to nothing,
    // so the guard removes it in that case. The guard also runs when the test ends early, and
    // later tests in the process get their own zone back.
    const QByteArray zone = qgetenv("TZ");
    const auto restoreZone = qScopeGuard([&] {
        zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    });
    qputenv("TZ", "Europe/London");
    // The C library keeps the zone it has read, so it must be told to read the variable again.
    tzset();
    device.time.setNow(QDateTime({2025, 3, 29}, {10, 0}));
    signIn(NEWCOMER);
    openProfile();
    chooseDay("30");
    // Thirteen taps lead from 10 to 23. In London this day skips an hour and lasts only 23, so
    // midnight plus 23 elapsed hours would be 00:00 on 31 March. The hour must therefore be set as
    // clock time.
    for (int hour = 10; hour < 23; ++hour)
        tap("examHours/incrementButton");
    EXPECT_FALSE(item("examHours/incrementButton").isEnabled());
    EXPECT_EQ(sentBirthday(), "2025-03-30 23:0");
    EXPECT_EQ(proxy<common::LoginProxy>().user()->examDate(), QDateTime({2025, 3, 30}, {23, 0}));
}

TEST_F(AccountPage, AFailedUpdateIsShownAndTheChosenDateStays)
{
    signIn(NEWCOMER);
    openProfile();
    // Set only after signing in and opening the page, so the failure meets the update that the
    // chosen day sends.
    server.fail("updateUser");
    chooseDay("14");
    settle();
    EXPECT_TRUE(sees("errorView"));
    EXPECT_THAT(visibleTexts("errorView").join(' ').toStdString(), testing::HasSubstr("could not be saved"));
    EXPECT_THAT(visibleTexts("errorView"), testing::Contains("Update problem"));
    screenshot("profile-update-failed");
    tapAndSettle("errorView/closeButton");
    EXPECT_EQ(appState(), "title");
    // The field and the user keep the chosen day after the failure, while the countdown's label
    // still shows its text for a missing date.
    EXPECT_EQ(textOf("examDateField/labelDisplay"), "14 March 2025");
    EXPECT_EQ(proxy<common::LoginProxy>().user()->examDate().date(), QDate(2025, 3, 14));
    EXPECT_EQ(textOf("countdownLabel"), view<AccountView>()->copy("alertEmptyDateLabel"));
}

TEST_F(AccountPage, TheFailedUpdateAlertKeepsItsTitleInChinese)
{
    device.runtime.language = "zh-CN";
    launch();
    signIn(NEWCOMER);
    openProfile();
    server.fail("updateUser");
    chooseDay("14");
    settle();
    // Only the message is translated. The title is expected in English in both languages.
    EXPECT_THAT(visibleTexts("errorView"), testing::Contains("Update problem"));
    EXPECT_THAT(visibleTexts("errorView").join(' ').toStdString(), testing::HasSubstr("考试日期未能保存"));
}

TEST_F(AccountPage, TheCountdownMessageTurnsOnTheNearestWholeDay)
{
    signIn(NEWCOMER);
    // Minutes from now to the exam. Half a day ahead rounds up to one day, and a minute less
    // rounds to zero. Half a day past still rounds to zero, and a minute more gives minus one,
    // which brings the message for a past exam.
    const std::pair<qint64, const char*> cases[] = {{12 * 60, "countDownLabel1"},
                                                    {11 * 60 + 59, "countDownLabel2"},
                                                    {-12 * 60, "countDownLabel2"},
                                                    {-12 * 60 - 1, "countDownLabel3"}};
    for (const auto& [minutesAhead, message] : cases) {
        // The clock is set anew in each round, so that time spent in the round before cannot push
        // a case over its boundary.
        device.time.setNow(QDateTime({2025, 3, 4}, {8, 0}));
        proxy<common::LoginProxy>().user()->setExamDate(device.time.now().addSecs(minutesAhead * 60));
        openProfile();
        EXPECT_EQ(textOf("countdownLabel"), view<AccountView>()->copy(message)) << minutesAhead;
        tapAndSettle("homeViewNavigatorTab");
    }
}

TEST_F(AccountPage, OnlyDaysFromTodayToAYearAheadCanBeChosen)
{
    signIn(NEWCOMER);
    openProfile();
    tapAndSettle("examDateField");
    screenshot("profile-date-chooser");
    // March 2025 begins on a Saturday, so the first 2 is that of March, which has passed.
    EXPECT_FALSE(findAll("monthChooser/text=2").first()->isEnabled());
    EXPECT_FALSE(item("prevMonthButton").isEnabled());
    // Twelve steps lead from March 2025 to March 2026, the last month that can be reached.
    for (int i = 0; i < 12; ++i)
        tap("nextMonthButton");
    EXPECT_EQ(textOf("monthTitle"), "March 2026");
    EXPECT_FALSE(item("nextMonthButton").isEnabled());
    // With today at 3 March 2025, the same day a year on is the last one allowed and the 4th is
    // already too late. The first match is used because the number can also appear for the
    // following month.
    EXPECT_FALSE(findAll("monthChooser/text=4").first()->isEnabled());
    tap(*findAll("monthChooser/text=3").first());
    EXPECT_EQ(sentBirthday(), "2026-03-03 10:0");
}

TEST_F(AccountPage, EachGuideOpensItsOwnPageInANewWindowAsThePlannerDoes)
{
    signIn(NEWCOMER);
    openProfile();
    // In the order of the guides on the page: the entry at index 0 belongs to "studyGuide1".
    const QStringList guides = {"reading", "writing", "speaking", "listening", "vocabulary", "test-day"};
    for (qsizetype row = 0; row < guides.size(); ++row) {
        tap("studyGuide" + QString::number(row + 1));
        ASSERT_EQ(device.browser.opened.size(), row + 1) << "one page for each tap";
        EXPECT_EQ(device.browser.opened.back(), server.url("/assets/en/study-guide-" + guides[row] + ".pdf"));
    }
    tap("studyPlannerDownloadButton");
    view<AccountView>()->openRegistration();
    // Six guides, the planner and the registration page.
    ASSERT_EQ(device.browser.opened.size(), 8);
    EXPECT_EQ(device.browser.targets, QStringList(8, "_blank"));
    EXPECT_EQ(device.browser.opened[7], "https://tolva.example.org/register");
    // The registration page lies on another site, so only the first seven are looked up here. A
    // missing file reads as empty text and fails the check for the PDF's opening characters.
    for (const QString& address : device.browser.opened.mid(0, 7)) {
        EXPECT_TRUE(address.startsWith(server.url("/assets/"))) << "the server that serves the course";
        EXPECT_TRUE(server.backend().site.read(QUrl(address).path()).value_or("").startsWith("%PDF"))
            << address.toStdString();
    }

    item("studyGuide2").setProperty("linkSource", "");
    tap("studyGuide2");
    EXPECT_EQ(device.browser.opened.size(), 8) << "a guide without a page opens nothing";
}

TEST_F(AccountPage, AGuideShowsItsOtherPictureWhileTheMouseIsOverItOrItIsPressed)
{
    signIn(NEWCOMER);
    openProfile();
    // Reads the icon's path afresh at each call and keeps only the file name, so the checks do not
    // depend on the folder.
    const auto picture = [this] {
        return QUrl(item("studyGuide4/iconDisplay").property("path").toString()).fileName();
    };
    const QPointF guide = centreOf(item("studyGuide4"));
    EXPECT_EQ(picture(), "studyGuide4.svg");

    pointer = Pointer::Mouse;
    moveTo(guide);
    EXPECT_EQ(picture(), "studyGuideMouseover4.svg");
    screenshot("profile-guide-hovered");
    // Far enough up to leave the guide, which must bring its usual picture back.
    moveTo(guide - QPointF(0, 150));
    EXPECT_EQ(picture(), "studyGuide4.svg");

    // A finger does not hover, so here the press alone has to change the picture.
    pointer = Pointer::Touch;
    press(guide);
    EXPECT_EQ(picture(), "studyGuideMouseover4.svg");
    release(guide);
    EXPECT_EQ(picture(), "studyGuide4.svg");
}

TEST_F(AccountPage, ALearnerWithoutAnAccountOfTheirOwnGetsTheCalculatorsAlone)
{
    signIn(NEWCOMER);
    // The page picks its state from this ID, so it is changed before the page opens.
    proxy<common::LoginProxy>().user()->userID = "0";
    openProfile();
    EXPECT_EQ(view<AccountView>()->currentState(), "fullVersion_anonymous");
    EXPECT_FALSE(sees("detailsGroup"));
    EXPECT_FALSE(sees("studyGuideGroup"));
    EXPECT_TRUE(sees("listeningReadingScoreCalculator"));
    screenshot("profile-anonymous-en");
}

TEST_F(AccountPage, TheCalculatorsFlagBadInputAndGiveBands)
{
    signIn(NEWCOMER);
    openProfile();
    // No radio button has been chosen yet, so a valid score alone must turn the button's label
    // red.
    fill("listeningTextInput", "31");
    tap("listeningReadingScoreCalculator/calculateButton");
    EXPECT_EQ(item("acRadioButton/labelDisplay").property("color").value<QColor>(), QColor("#BE2A2A"));

    tap("acRadioButton");
    // 44 lies above the highest score of 40, so the message names the allowed range.
    fill("readingTextInput", "44");
    tap("listeningReadingScoreCalculator/calculateButton");
    EXPECT_EQ(textOf("readingTextInput/errorLabel"), "Enter a whole number from 0 to 40.");
    screenshot("profile-calculator-error");
    // The allowed range shows whole, and the button does not hide it.
    const QQuickItem& error = item("readingTextInput/errorLabel");
    const QQuickItem& button = item("listeningReadingScoreCalculator/calculateButton");
    EXPECT_FALSE(error.property("truncated").toBool());
    EXPECT_EQ(error.property("lineCount").toInt(), 1);
    // Measures the painted text rather than the label's own box, which may be larger or smaller
    // than its words.
    EXPECT_FALSE(error
                     .mapRectToScene({0, 0, error.property("contentWidth").toReal(),
                                      error.property("contentHeight").toReal()})
                     .intersects(button.mapRectToScene(button.boundingRect())));

    // Correcting the one bad field is enough: the 31 typed earlier still stands and gives band 7,
    // and 28 gives 6.5.
    fill("readingTextInput", "28");
    tap("listeningReadingScoreCalculator/calculateButton");
    EXPECT_EQ(textOf("resultListeningLabel/bandLabel"), "7");
    EXPECT_EQ(textOf("resultReadingLabel/bandLabel"), "6.5");

    const std::pair<const char*, const char*> choices[] = {{"listeningDropDownListBox", "7"},
                                                           {"readingSpinnerDropDownListBox", "6.5"},
                                                           {"speakingSpinnerDropDownListBox", "6.5"},
                                                           {"writingSpinnerDropDownListBox", "6"}};
    for (const auto& [list, band] : choices) {
        tapAndSettle(list);
        tapAndSettle(QString("spinnerList/text=") + band);
        tapAndSettle(QString("spinnerList/text=") + band);
    }
    tap("overallScoreCalculator/calculateButton");
    // The mean of the four bands: 7 + 6.5 + 6.5 + 6 = 26, and a quarter of that is 6.5.
    EXPECT_EQ(textOf("resultLabel"), "6.5");
    screenshot("profile-calculator-results");

    // The name matches more than one button, so each is tapped as an item rather than looked up by
    // its path.
    for (QQuickItem* reset : findAll("resetCalculatorButton"))
        tap(*reset);
    // Resetting empties the typed score and puts the list at 5.5, but the radio button is checked
    // afterwards.
    EXPECT_EQ(textOf("listeningDropDownListBox/labelDisplay"), "5.5");
    EXPECT_EQ(item("listeningTextInput").property("text"), "");
    EXPECT_TRUE(item("acRadioButton").property("checked").toBool());
}

} // namespace
} // namespace tolva
