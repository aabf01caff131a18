/*
 * Drives the home screen and the title bar around it through a simulated device and server, then
 * checks what the learner reads, sees and can open. Tests that need a certain platform, language,
 * menu or copy text set it before signIn(), since the screens are built from it. After that they
 * act by tapping or moving the pointer on named items, or reach the live views through view<>() to
 * call them directly. Results are read from labels and item properties, from the browser's list of
 * opened links, or from the uids that were scored.
 */
#include "app/tolva/view/home/HomeView.h"
#include "app/tolva/view/zone/ZoneView.h"
#include "framework/common/model/LoginProxy.h"
#include "tests/journeys/zones/ZonesTest.h"

namespace tolva {
namespace {

using Home = ZonesTest;

// The exam is at 9:00 on 10 March and the clock is placed before or after it. At 36 hours ahead it
// is 21:00 on 8 March, which reads as 2 days; at 12 hours ahead it is 21:00 on 9 March, 1 day.
// Twelve hours after the exam still counts as test day, thirteen hours after does not, although
// both fall on the same date.
TEST_F(Home, CountsTheDaysToTheExamAfreshOnEachReturn)
{
    signIn();
    EXPECT_EQ(textOf("welcomeLabel"), "Welcome, Sam Okafor");
    // Read before setExamDate() below, so that the counts in the loop can come only from the date
    // set there.
    EXPECT_EQ(textOf("noticeLabel"), view<HomeView>()->copy("confirmTestDate"));

    const std::pair<int, const char*> cases[] = {{36, "You have 2 days until your test."},
                                                 {12, "You have 1 day until your test."},
                                                 {-12, "It is test day. Good luck!"},
                                                 {-13, "We hope your test went well."}};
    const QDateTime exam({2025, 3, 10}, {9, 0});
    proxy<common::LoginProxy>().user()->setExamDate(exam);
    for (const auto& [hoursAhead, notice] : cases) {
        // The clock moves while another tab is in front, so a notice worked out once at sign-in
        // would still show the old count after the return.
        tapAndSettle("creditsViewNavigatorTab");
        // A negative hoursAhead turns into a positive offset: -13 adds 46,800 seconds and gives
        // 22:00 on the exam day.
        device.time.setNow(exam.addSecs(-3600 * hoursAhead));
        tap("creditsViewNavigatorButton1");
        EXPECT_EQ(textOf("noticeLabel"), notice);
    }
}

// Uses the same four moments as the home notice but the title's own wording, which says "less
// than" the count: 36 hours is less than 2 days, 12 hours less than 1 day.
TEST_F(Home, TheTitleCountsWholeDaysAndKeepsAWordOnTheCourseChosenLast)
{
    signIn();
    TitleView& title = *view<TitleView>();
    common::User& user = *proxy<common::LoginProxy>().user();
    const QDateTime exam({2025, 3, 10}, {9, 0});
    user.setExamDate(exam);
    const std::pair<int, const char*> cases[] = {{36, "Less than 2 days left until your test."},
                                                 {12, "Less than 1 day left until your test."},
                                                 {-12, "Your test is today."},
                                                 {-13, "Your test date has passed."}};
    for (const auto& [hoursAhead, notice] : cases) {
        device.time.setNow(exam.addSecs(-3600 * hoursAhead));
        // The user is handed over again after each clock change, and the text is read at once
        // without settling, so setUser() itself has to work the notice out.
        title.setUser(user);
        EXPECT_EQ(title.property("noticeText"), notice);
    }

    tapAndSettle("speakingCourseButton");
    const QString speaking = title.copy("infoSpeakingText");
    EXPECT_EQ(title.property("infoButtonText"), speaking);
    // Announces a unit inside the chosen course as the new selection. The information text belongs
    // to the course, so a change further down the tree must leave it alone.
    send({lumio::LXNotifications::SELECTED_NODE_CHANGE,
          proxy<lumio::LumioProxy>().selectedNode().child("unit")});
    EXPECT_EQ(title.property("infoButtonText"), speaking);
}

TEST_F(Home, OpensItsOutwardLinksAndTheStoreOfThePlatform)
{
    // The start of the version string picks the store: with "IOS" the rate button has to lead to
    // the ios address below.
    device.runtime.version = "IOS 16,0,0,0";
    signIn(NEWCOMER, "53");
    EXPECT_EQ(textOf("moduleLabel"), "General Training");

    for (const char* button : {"registerInfoButton", "longRateButton", "studyPlannerDownloadButton"})
        tap(button);

    // An assertion that stops the test, because the lines below index the list. The links stand in
    // the order of the taps above.
    ASSERT_EQ(device.browser.opened.size(), 3);
    EXPECT_EQ(device.browser.opened[0], "https://tolva.example.org/register");
    EXPECT_EQ(device.browser.opened[1], "https://store.example.com/ios/bandwise");
    // The third link points into the served site, so its path can be read back there. A file that
    // cannot be read becomes an empty string and fails the prefix check; a real one begins with
    // the PDF signature.
    EXPECT_TRUE(
        server.backend().site.read(QUrl(device.browser.opened[2]).path()).value_or("").startsWith("%PDF"));
}

TEST_F(Home, AButtonWhoseLinkIsMissingFromTheTextsOpensNothing)
{
    const xml::Node copy = server.backend().site.copy();
    // Goes through the literals of the whole copy document, so the link is gone from every
    // language and not just the one shown.
    for (const xml::Node& literal : copy.descendants("lit")) {
        if (literal.attribute("name") == "studyPlannerFVDownloadLink")
            literal.remove();
    }
    // The edited copy replaces the server's own answer, so the {siteRoot} placeholder is filled in
    // here; the links that remain need a real root.
    server.answer("getCopy", copy.toXmlString().replace("{siteRoot}", server.backend().root));
    signIn();
    tap("studyPlannerDownloadButton");
    // The same button name is tapped on the home tab and again on the profile tab, as both have to
    // cope with the missing link.
    tapAndSettle("myProfileViewNavigatorTab");
    tap("studyPlannerDownloadButton");
    EXPECT_THAT(device.browser.opened, testing::IsEmpty());

    // Shows that the empty list above is due to the missing link and not to taps or a browser that
    // do nothing.
    tap("studyGuide1");
    EXPECT_EQ(device.browser.opened.size(), 1) << "a link that is there still opens";
}

TEST_F(Home, TheShellScreensKnowThePlatformTheLearnerAndThePictureFolders)
{
    // The first entry spells out the tuple type and the braced one after it takes that type, so
    // the first has to stay explicit.
    for (const auto& [version, ipad, android] :
         {std::tuple("IOS 16,0,0,0", true, false), {"AND 13,0,0,0", false, true}}) {
        // Version and language are set before launch(), and the round ends with signOut(), so the
        // second platform starts from a fresh application.
        device.runtime.version = version;
        device.runtime.language = "zh-CN";
        launch();
        signIn();
        // The assertion leaves only this lambda: a missing screen is reported without being
        // dereferenced, and the remaining screens are still checked. With the language at zh-CN
        // the general asset folder stays the English one, while the language folder becomes the
        // Chinese one.
        const auto check = [&](const ScreenView* screen) {
            ASSERT_NE(screen, nullptr);
            EXPECT_TRUE(screen->property("isPlatformTablet").toBool());
            EXPECT_EQ(screen->property("isPlatformipad").toBool(), ipad);
            EXPECT_EQ(screen->property("isPlatformAndroid").toBool(), android);
            EXPECT_THAT(screen->property("assetFolder").toString().toStdString(), testing::EndsWith("/en/"));
            EXPECT_THAT(screen->property("languageAssetFolder").toString().toStdString(),
                        testing::EndsWith("/zh/"));
            EXPECT_EQ(screen->property("user").value<Learner>().fullName, "Sam Okafor");
            // Only the year is required, so the check does not depend on how the language orders
            // or words the rest of the date.
            EXPECT_THAT(screen->formatDate(QDateTime({2025, 3, 10}, {9, 0})).toStdString(),
                        testing::HasSubstr("2025"));
        };
        check(view<TitleView>());
        check(view<HomeView>());
        // The zone's view is looked up after a course has been opened, while the title and home
        // views are there right after sign-in.
        openCourse("reading");
        check(view<ZoneView>());
        signOut();
    }
}

// General Training needs the code to be exactly "53". An empty code and the list "52,53" both give
// Academic, so a test for "contains 53" would break the last case.
TEST_F(Home, ThePracticeTestIsAcademicForEveryModuleCodeButGeneralTrainings)
{
    signIn(NEWCOMER, "53");
    EXPECT_EQ(textOf("practiceTestTag/moduleLabel"), "General Training");
    QQuickItem* skin = view<HomeView>()->skin();
    for (const auto& [code, module] :
         {std::pair{"52", "Academic"}, {"53", "General Training"}, {"", "Academic"}, {"52,53", "Academic"}}) {
        QString shown;
        // The skin's function is called by name at run time. invokeMethod() returns false if no
        // function matches the name and arguments, so a renamed function stops the test here and
        // not at build time.
        ASSERT_TRUE(QMetaObject::invokeMethod(skin, "getProductModule", Q_RETURN_ARG(QString, shown),
                                              Q_ARG(QString, code)));
        EXPECT_EQ(shown, module) << code;
    }
}

TEST_F(Home, OnTheProfileTheExamLogoStands25FromTheLeftEdgeAndAlone)
{
    signIn();
    EXPECT_TRUE(sees("QuorvaneQuillonLogo") && sees("GreyCircles"));
    tapAndSettle("myProfileViewNavigatorTab");
    EXPECT_EQ(titleState(), "account");
    // Maps the logo's own origin to the scene, so the 25 is measured from the window's left edge,
    // whatever items the logo is nested in.
    EXPECT_EQ(item("TOLVALogo").mapToScene({}).x(), 25);
    // Negating the "or" requires both pictures to be hidden; negating an "and" would pass with one
    // of them still showing.
    EXPECT_FALSE(sees("QuorvaneQuillonLogo") || sees("GreyCircles"));
    screenshot("profile-title");
}

TEST_F(Home, HelpKeepsTheTopBarOfTheScreenBeforeItOnEveryVisit)
{
    signIn();
    const auto decorated = [this] { return sees("QuorvaneQuillonLogo") && sees("GreyCircles"); };
    // The help tab has no state of its own: its bar is that of the tab left, the first time as every time.
    for (int visit = 1; visit <= 2; ++visit) {
        // Help is entered from home and then from the profile within one visit. The second visit
        // repeats both, so a bar remembered from the last time help was open would show up as the
        // wrong state.
        tapAndSettle("homeViewNavigatorTab");
        tapAndSettle("helpViewNavigatorTab");
        EXPECT_EQ(titleState(), "home") << visit;
        EXPECT_TRUE(decorated()) << visit;
        tapAndSettle("myProfileViewNavigatorTab");
        tapAndSettle("helpViewNavigatorTab");
        EXPECT_EQ(titleState(), "account") << visit;
        // Not written as !decorated(), which would already hold with just one of the two pictures
        // hidden.
        EXPECT_FALSE(sees("QuorvaneQuillonLogo") || sees("GreyCircles")) << visit;
        EXPECT_TRUE(sees("TOLVALogo")) << visit;
    }
}

TEST_F(Home, TheTabsDrawTheirIconsFromTheFirstDisplayAndLogoutShowsWhereThePointerIs)
{
    pointer = Pointer::Mouse;
    signIn();
    // No tab has been tapped yet, so the icons have to be there from the first display and not
    // from the first time a tab is opened.
    for (const auto& [tab, icon] : {std::pair{"homeViewNavigatorTab", "HomeIcon"},
                                    {"myProgressViewNavigatorTab", "MyProgressIcon"},
                                    {"myProfileViewNavigatorTab", "MyProfileIcon"},
                                    {"helpViewNavigatorTab", "HelpIcon"},
                                    {"creditsViewNavigatorTab", "CreditsIcon"},
                                    {"moreViewNavigatorTab", "MoreIcon"},
                                    {"candidatesViewNavigatorTab", "CandidatesIcon"}})
        EXPECT_TRUE(sees(QString(tab) + "/" + icon)) << tab;
    EXPECT_EQ(item("homeViewNavigatorTab/HomeIcon").property("color"), QColor("#FFFFFF"))
        << "the selected tab's icon is white on navy";

    const QQuickItem& logout = item("homeViewNavigatorButton2");
    EXPECT_EQ(logout.property("skinState"), "up");
    // The colour is kept before the pointer moves. Lightness runs from 0 for black to 255 for
    // white, so the smaller value below means a darker button.
    const QColor up = logout.property("fill").value<QColor>();
    moveTo(centreOf(logout));
    EXPECT_EQ(logout.property("skinState"), "over");
    EXPECT_LT(logout.property("fill").value<QColor>().lightness(), up.lightness());
}

TEST_F(Home, ASkinThatHoldsTheIntroductionAndTheNoProgressLabelsHasThemFilled)
{
    signIn();
    HomeView& home = *view<HomeView>();
    for (const char* name : {"noProgressText", "colorBarIntroLabel"}) {
        // A bare item has no text property of its own; setting one stores it as a dynamic
        // property, which property("text") reads back below. The skin is the parent and deletes
        // the item.
        auto* label = new QQuickItem(home.skin());
        label->setObjectName(name);
    }
    // The labels join a skin that is already in place, so its parts are searched again before the
    // creation step is repeated to fill in the texts.
    home.findNewParts();
    home.onViewCreationComplete();
    EXPECT_EQ(home.part("noProgressText")->property("text"),
              "You have not started a skill yet. Pick one to begin.");
    EXPECT_EQ(home.part("colorBarIntroLabel")->property("text"),
              "Each bar shows how much of its skill you have done.");
}

TEST_F(Home, ACourseCardShadesDarkerUnderThePointerAndPressesItsLinesIn)
{
    pointer = Pointer::Mouse;
    signIn();
    for (const char* part : {"dropShadowFilter", "captionLabel", "studyPlannerBackground"})
        EXPECT_NE(find(part), nullptr) << part;
    const QQuickItem& card = item("readingCourseButton");
    const auto lightness = [this](const char* part) {
        return item(QString("readingCourseButton/") + part).property("color").value<QColor>().lightness();
    };
    for (const char* layer : {"shadow", "lowlight", "highlight", "border"})
        EXPECT_TRUE(sees(QString("readingCourseButton/") + layer)) << layer;
    // The fill is sampled three times, at rest, under the pointer and pressed, and must get
    // strictly darker each time. The highlight stroke seen at rest gives way to the two down
    // strokes when pressed.
    const int up = lightness("fill");
    EXPECT_TRUE(sees("readingCourseButton/highlightStroke"));
    EXPECT_FALSE(sees("readingCourseButton/hldownstroke1"));

    moveTo(centreOf(card));
    const int over = lightness("fill");
    EXPECT_LT(over, up);
    EXPECT_EQ(item("readingCourseButton/taglineDisplay").opacity(), 0.9);
    EXPECT_EQ(item("readingCourseButton/arrowDisplay").opacity(), 0.9);

    press(centreOf(card));
    EXPECT_LT(lightness("fill"), over);
    EXPECT_TRUE(sees("readingCourseButton/hldownstroke1") && sees("readingCourseButton/hldownstroke2"));
    EXPECT_FALSE(sees("readingCourseButton/highlightStroke"));
    screenshot("course-card-pressed");
    // The pointer leaves the card before the button is released, so the press does not end as a
    // click that opens the course.
    moveTo({5, 700});
    release({5, 700});
}

TEST_F(Home, ThePracticeTestDrawsItsSheetInFrontOfItsAnswerKeyAndAnArrowToTapInItsStrip)
{
    signIn();
    const QQuickItem& button = item("practiceTestButton");
    // Gives a part's bounds in the button's coordinates, so that pictures with different parents
    // can be compared with each other and with the button's edges.
    const auto bounds = [&](const char* part) {
        const QQuickItem& picture = item(QString("practiceTestButton/") + part);
        return picture.mapRectToItem(&button, picture.boundingRect());
    };
    const QRectF key = bounds("answerKeyPicture");
    const QRectF sheet = bounds("freePracticePicture");
    const QRectF arrow = bounds("clickHerePicture");
    // The height at which the strip begins, not the strip's own height: a button 200 high with a
    // strip of 50 gives 150. The pictures must end above it, give or take half a pixel, and the
    // arrow must start below it.
    const qreal strip = button.height() - button.property("stripHeight").toReal();
    // The key peeks out on the left of the sheet, which overlaps it.
    EXPECT_LT(key.left(), sheet.left());
    EXPECT_TRUE(key.intersects(sheet));
    for (const QRectF& picture : {key, sheet})
        EXPECT_LE(picture.bottom(), strip + 0.5);
    // The arrow is the only one, at the strip's right end.
    EXPECT_GE(arrow.top(), strip);
    EXPECT_LE(arrow.bottom(), button.height());
    EXPECT_GT(arrow.left(), button.width() * 0.8);
    EXPECT_FALSE(sees("practiceTestButton/text=arrow_forward"));
}

TEST_F(Home, TheChineseInterfaceSetsTheVideoTipInACalloutOfItsOwn)
{
    editConfig("tablet|Android", "browser");
    for (const auto& [language, tip, callout] :
         {std::tuple{"en", "videotip", "VideoTip"}, {"zh-CN", "videotipchinese", "VideoChineseTip"}}) {
        device.runtime.language = language;
        launch();
        signIn();
        tapAndSettle("candidatesViewNavigatorTab");
        screenshot(QString("video-tip-") + language);
        // The class name of a type written in QML can carry a generated suffix, so only its
        // beginning is compared. "VideoTip" is not the beginning of "VideoChineseTip", so the two
        // callouts cannot be mistaken for each other.
        EXPECT_THAT(item(QString("channelMessage/") + tip).metaObject()->className(),
                    testing::StartsWith(callout));
        signOut();
    }
}

TEST_F(Home, RefusesDisabledAndMissingCourses)
{
    // Writing is present but disabled, speaking is absent, and reading has no exam-practice unit.
    // The three buttons tapped below thus fail for three different reasons, and all must leave the
    // learner on the home screen.
    serveMenu(
        R"(<course id="1" class="reading" enabledFlag="7"/><course id="2" class="writing" enabledFlag="24"/>
                 <course id="3" class="listening"/>)");
    signIn();
    EXPECT_EQ(textOf("speakingCoverageBar/commentLabel"), "Speaking is hidden");

    for (const char* button : {"writingCourseButton", "speakingCourseButton", "practiceTestButton"})
        tapAndSettle(button);
    EXPECT_EQ(titleState(), "home");
    EXPECT_TRUE(support::wasLogged("Unable to find a course with class speaking"));

    tapAndSettle("readingCourseButton");
    // The selector inside the zone has to refuse the same two courses, so the selection stays on
    // course 1.
    tapAndSettle("courseSelector/writing");
    tapAndSettle("courseSelector/speaking");
    EXPECT_EQ(selectedId(), "1");
    EXPECT_EQ(textOf("courseLabel"), "Reading");
}

TEST_F(Home, TheShortcutIsLockedWithItsTestItsUnitOrItsCourse)
{
    const QString menu = R"(<course id="1" class="reading" enabledFlag="%1">
        <unit id="2" class="exam-practice" enabledFlag="%2">
          <exercise id="3" href="first.pdf" enabledFlag="%3"/><exercise id="4" href="second.pdf"/>
        </unit></course>)";
    // The lock sits on the course, then the unit, then the test, and in the last round nowhere.
    // The locked values 8 and 11 both contain 8 (11 is 8 + 3), while 3 does not. In the third
    // round exercise 4 is open, yet the shortcut must not fall back to it.
    for (const auto& [course, unit, test] : {std::tuple{8, 3, 3}, {3, 8, 3}, {3, 3, 11}, {3, 3, 3}}) {
        // Checks the round before: nothing may have been scored by the time the next one begins.
        // The fourth round is checked after the loop, where course 1, unit 2 and exercise 3 give
        // 52.1.2.3.
        EXPECT_THAT(scoredUids(), testing::IsEmpty());
        serveMenu(menu.arg(course).arg(unit).arg(test).toUtf8());
        signIn();
        tap("practiceTestButton");
        signOut();
    }
    EXPECT_EQ(scoredUids(), QStringList{"52.1.2.3"});
}

TEST_F(Home, TheShortcutOpensTheTestOfTheLastReadingCourse)
{
    // Each wrong choice has its own id: course 1 is reading but not the last, unit 6 is not exam
    // practice, exercise 9 is not the first in its unit, and course 10 is last but writing. That
    // leaves 52.5.7.8.
    serveMenu(R"(<course id="1" class="reading"><unit id="2" class="exam-practice">
          <exercise id="3" href="first.pdf"/></unit></course>
        <course id="5" class="reading"><unit id="6" class="practice-zone"/><unit id="7" class="exam-practice">
          <exercise id="8" href="last.pdf"/><exercise id="9" href="later.pdf"/></unit></course>
        <course id="10" class="writing"><unit id="11" class="exam-practice">
          <exercise id="12" href="writing.pdf"/></unit></course>)");
    signIn();
    tap("practiceTestButton");
    EXPECT_EQ(scoredUids(), QStringList{"52.5.7.8"});
}

} // namespace
} // namespace tolva
