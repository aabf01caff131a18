/*
 * Drives a launched application to one entry of SCREENS at a time and audits what is then on the
 * stage. An entry carries a function that leads the fixture from the first screen to its own, and
 * the test body wraps it: device version, configuration and language are set before the launch,
 * then come the resize, the way to the screen, a pause, a screenshot and the checks. Those look at
 * readable texts, flaws, hidden letters and, where a title view exists, page margins. Entries are
 * combined with three tablets, two languages and three window sizes.
 */
#include "app/tolva/view/support/SupportView.h"
#include "app/tolva/view/title/TitleView.h"
#include "framework/lumio/LXNotifications.h"
#include "platform/ui/ViewNavigator.h"
#include "tests/journeys/exercise/ExerciseTest.h"
#include "tests/journeys/faults/ScreenAudit.h"

namespace lumio {
namespace {

/// The skins' page margin.
constexpr qreal PAGE_MARGIN = 20;

// Declared ahead because `Screen` takes a reference to the fixture, while the fixture's parameter
// type in turn holds a `Screen`.
class Walk;

/// A screen or window, and the way to it from a launched application. Where slides wait beside the window,
/// only the part in `within` must show its texts whole.
struct Screen {
    // Goes into the screenshot's name and the test's name. The latter drops hyphens, so "sign-in"
    // and "signin" would collide as test names.
    const char* name;
    // A plain function pointer, so the lambdas in SCREENS can capture nothing and get all they
    // need through the fixture. It runs after the launch and the resize.
    void (*reach)(Walk&);
    // Path of the item to which the checks for readable texts and hidden letters are confined;
    // null means the whole stage. The check for flaws ignores it and covers the stage in every
    // case.
    const char* within = nullptr;
    /// The menu item that `openListed` opens.
    const char* itemId = nullptr;
    /// The page centres a card of a fixed width.
    bool centred = false;
    /// The screen has no form on the desktop.
    bool tabletOnly = false;
};

/// A tablet, or the desktop that plays one.
struct Tablet {
    const char* name;
    const char* version;
    // Makes the test edit the configuration before the launch, and skips the entries marked
    // `tabletOnly`. The version alone does not tell the two apart: the desktop has the same one as
    // the Android tablet.
    bool isDesktop = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `Screen`. Without it a failure would print the parameter as raw bytes.
void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << screen.name;
}
void PrintTo(const Tablet& tablet, std::ostream* out)
{
    *out << tablet.name;
}

// The using declarations make the inherited helpers public, since the functions in SCREENS are not
// members and could not call protected ones. The tuple's order is relied on by `openListedItem`,
// the test body and `nameOf`.
class Walk : public ExerciseTest,
             public testing::WithParamInterface<std::tuple<Screen, Tablet, const char*, QSize>> {
public:
    using ExerciseTest::choose;
    using ExerciseTest::dragNode;
    using ExerciseTest::enter;
    using ExerciseTest::mark;
    using ExerciseTest::openPlain;
    using ExerciseTest::tapAndSettle;
    using ExerciseTest::tapNode;

    // The paths are tapped in the order given, and the application settles between them, so a path
    // may name an item that appears only after the tap before it.
    void signInAndTap(std::initializer_list<const char*> paths)
    {
        signIn(MEI);
        for (const char* path : paths)
            tapAndSettle(path);
    }
    // A tab named "coverage" becomes the path "progressNavBar/coverageButton". The last tap is not
    // settled here, because the test body settles after every way to a screen.
    void openProgressTab(const QString& tab)
    {
        signInAndTap({"myProgressViewNavigatorTab"});
        tap("progressNavBar/" + tab + "Button");
    }
    // Reads the item from the running test's own parameter, so an entry that uses `openListed` has
    // to fill in `itemId`.
    void openListedItem() { openExercise(std::get<0>(GetParam()).itemId); }
    // Exercise 1301 is left partly answered by a drag, a typed word and a drop-down choice, so
    // that the audit meets filled fields too. The entries that go on from 1301, such as "marking"
    // and "hint", start with these answers in place.
    void openExercise(const QString& itemId)
    {
        open(itemId);
        if (itemId == u"1301") {
            dragNode("w-insulates", "q1");
            enter("q4", "weight");
            choose("q6", "fall");
        }
    }
};

// Shared by the entries that differ only in their item: a function pointer carries no data, so the
// id travels in the entry itself.
void openListed(Walk& walk)
{
    walk.openListedItem();
}

// The fields are filled by position, so an entry that sets a later one, such as `centred`, must
// write nullptr for those it passes over. "sign-in" has an empty function because the launch
// already ends there. One more entry adds 3 * 2 * 3 = 18 tests.
const Screen SCREENS[] = {
    {"sign-in", [](Walk&) {}},
    {"register", [](Walk& walk) { walk.tapAndSettle("newUserButton"); }},
    {"error-dialog", [](Walk& walk) { walk.submitSignIn(Walk::MEI, "not the password"); }},
    {"home", [](Walk& walk) { walk.signIn(Walk::MEI); }},
    {"question-zone", [](Walk& walk) { walk.signInAndTap({"readingCourseButton"}); }},
    {"advice-zone",
     [](Walk& walk) {
         walk.signInAndTap({"readingCourseButton", "adviceZoneViewNavigatorTab"});
     }},
    {"practice-zone",
     [](Walk& walk) {
         walk.signInAndTap({"writingCourseButton", "practiceZoneViewNavigatorTab"});
     }},
    {"practice-pop-out",
     [](Walk& walk) {
         walk.signInAndTap({"writingCourseButton", "practiceZoneViewNavigatorTab"});
         // All rows share this path, so the first match is taken; the list must have at least one
         // row.
         walk.tap(*walk.findAll("unitList/row").first());
     }},
    {"exam-timer",
     [](Walk& walk) {
         walk.signInAndTap({"readingCourseButton", "testZoneViewNavigatorTab", "startButton"});
         // Moves the time on, so that the timer is audited part-way through its run and not just
         // as it starts.
         walk.advance(std::chrono::minutes(5));
     },
     "readingTimer"},
    {"writing-timer",
     [](Walk& walk) {
         walk.signInAndTap({"writingCourseButton", "testZoneViewNavigatorTab", "startButton"});
         walk.advance(std::chrono::minutes(8));
     },
     "writingTimer"},
    {"speaking-test",
     [](Walk& walk) {
         walk.signInAndTap({"speakingCourseButton", "testZoneViewNavigatorTab", "card0/speakingStartButton"});
     },
     "card0"},
    {"exercise", [](Walk& walk) { walk.openExercise("1301"); }},
    // One of each kind of exercise in the sample course, and an e-book.
    {"e-book", openListed, nullptr, "1101"},
    {"three-ways-to-read", openListed, nullptr, "1302"},
    {"true-false-not-given", openListed, nullptr, "1303"},
    {"scanning", openListed, nullptr, "1304"},
    {"matching-headings", openListed, nullptr, "1305"},
    {"practice-test", openListed, nullptr, "1401"},
    {"correct-the-mistakes", openListed, nullptr, "2302"},
    {"plan-an-essay", openListed, nullptr, "2306"},
    {"word-stress", openListed, nullptr, "3303"},
    {"giving-opinions", openListed, nullptr, "3305"},
    {"booking-a-course", openListed, nullptr, "4301"},
    {"campus-map", openListed, nullptr, "4303"},
    {"signposts", openListed, nullptr, "4305"},
    {"video-exercise", openListed, nullptr, "4306"},
    {"movie", openListed, nullptr, "4307"},
    // One exercise of each type as an author writes it who does not use the course style sheet: no line
    // heights, no room after the gaps, colours of their own.
    {"plain-gap-fill",
     [](Walk& walk) {
         walk.openPlain("gap-fill");
         walk.enter("g1", "cat");
         walk.enter("g2", "between");
         walk.enter("g3", "cat");
     }},
    {"plain-gap-fill-answers",
     [](Walk& walk) {
         // Only g1 is filled, so the answers are shown over gaps left empty as well as over an
         // answered one.
         walk.openPlain("gap-fill");
         walk.enter("g1", "cat");
         walk.mark();
         walk.tapAndSettle("seeAnswersButton");
     }},
    {"plain-drag",
     [](Walk& walk) {
         walk.openPlain("drag");
         walk.dragNode("w-moon", "d1");
     }},
    {"plain-drag-answers",
     [](Walk& walk) {
         walk.openPlain("drag");
         walk.dragNode("w-moon", "d1");
         walk.dragNode("w-sun", "d2");
         walk.mark();
         walk.tapAndSettle("seeAnswersButton");
     }},
    {"plain-drop-down",
     [](Walk& walk) {
         walk.openPlain("drop-down");
         walk.choose("s1", "going");
         walk.choose("s2", "rain");
     }},
    {"plain-multiple-choice",
     [](Walk& walk) {
         // What the first choice brings up is closed before the second choice is made. Nothing is
         // closed after m1a, so the audit sees the screen as that choice leaves it.
         walk.openPlain("multiple-choice");
         walk.tapNode("m2a");
         walk.settle();
         walk.tapAndSettle("closeButton");
         walk.tapNode("m1a");
         walk.settle();
     }},
    {"plain-target-spotting",
     [](Walk& walk) {
         walk.openPlain("target-spotting");
         walk.tapNode("t1");
         walk.tapNode("t2");
     }},
    {"plain-error-correction",
     [](Walk& walk) {
         walk.openPlain("error-correction");
         // e1 is corrected and entered with Return, while e2 is only tapped, which puts two stages
         // of a correction on one screen.
         walk.tapNode("e1");
         walk.type("has");
         walk.key(Qt::Key_Return);
         walk.tapNode("e2");
     }},
    {"drop-down",
     [](Walk& walk) {
         walk.openExercise("1301");
         // Tapped without a choice, so that the list is still open when the checks run.
         walk.tapAndSettle("q7");
     }},
    {"marking",
     [](Walk& walk) {
         walk.openExercise("1301");
         walk.mark();
     }},
    {"warning",
     [](Walk& walk) {
         walk.openExercise("1301");
         walk.mark();
         walk.tapAndSettle("moveForwardButton");
     }},
    {"feedback",
     [](Walk& walk) {
         walk.openExercise("3301");
         walk.tapNode("q1a");
     }},
    {"hint",
     [](Walk& walk) {
         walk.pointer = Walk::Pointer::Mouse;
         walk.openExercise("1301");
         // The key is held around the tap and let go again before the checks, so that no later
         // input carries the modifier.
         walk.holdKey(Qt::Key_Control, true);
         walk.tapNode("q5");
         walk.holdKey(Qt::Key_Control, false);
     }},
    {"enlarged-picture",
     [](Walk& walk) {
         walk.openExercise("2301");
         // Worked out once, so both taps land on the same point of the scene even if the first one
         // moves or covers the picture.
         const QPointF picture = walk.item("rightNoScrollGroup").mapToScene({300, 100});
         walk.tapAt(picture);
         walk.tapAt(picture);
     }},
    {"recorder",
     [](Walk& walk) {
         walk.signIn(Walk::MEI);
         walk.openItem("speaking/listen-and-repeat.xml");
         walk.send(LXNotifications::RECORDER_SHOW);
     }},
    {"advice-video",
     [](Walk& walk) {
         walk.signInAndTap({"readingCourseButton", "adviceZoneViewNavigatorTab"});
         // Found by its title, which has to read the same in both languages of the run.
         walk.tap("videoList/text=Make your hour count");
     }},
    {"candidates", [](Walk& walk) { walk.signInAndTap({"candidatesViewNavigatorTab"}); }, nullptr, nullptr,
     true},
    // The desktop lists its videos along the bottom, with no drawer to open.
    {"candidates-list",
     [](Walk& walk) {
         walk.signInAndTap({"candidatesViewNavigatorTab", "videoListExpandButton"});
     },
     nullptr, nullptr, true, true},
    {"progress-coverage", [](Walk& walk) { walk.openProgressTab("coverage"); }},
    {"progress-compare", [](Walk& walk) { walk.openProgressTab("compare"); }},
    {"progress-analysis", [](Walk& walk) { walk.openProgressTab("analysis"); }},
    {"progress-score", [](Walk& walk) { walk.openProgressTab("score"); }},
    {"profile", [](Walk& walk) { walk.signInAndTap({"myProfileViewNavigatorTab"}); }},
    {"month-chooser",
     [](Walk& walk) {
         walk.signInAndTap({"myProfileViewNavigatorTab", "examDateField"});
     }},
    {"profile-update-failed",
     [](Walk& walk) {
         walk.signInAndTap({"myProfileViewNavigatorTab"});
         // Set only after the profile is open, so that the failure strikes the update made by
         // choosing a day and not the way there.
         walk.server.fail("updateUser");
         walk.tapAndSettle("examDateField");
         walk.tapAndSettle("monthChooser/text=14");
     }},
    {"calculator-error",
     [](Walk& walk) {
         walk.signInAndTap({"myProfileViewNavigatorTab", "acRadioButton"});
         walk.fill("listeningTextInput", "45");
         walk.tapAndSettle("listeningReadingScoreCalculator/calculateButton");
     }},
    {"help", [](Walk& walk) { walk.signInAndTap({"helpViewNavigatorTab"}); }, "supportTextFlow1"},
    {"credits", [](Walk& walk) { walk.signInAndTap({"creditsViewNavigatorTab"}); }},
    {"more", [](Walk& walk) { walk.signInAndTap({"moreViewNavigatorTab"}); }},
    {"more-contact",
     [](Walk& walk) {
         walk.signInAndTap({"moreViewNavigatorTab", "contactButton"});
     }},
    {"support",
     [](Walk& walk) {
         walk.signInAndTap({"moreViewNavigatorTab"});
         // Pushed straight onto the navigator instead of being reached by a tap. The tab is opened
         // first, because the view has to land in the navigator of that screen.
         qobject_cast<ui::ViewNavigator*>(&walk.item("moreViewNavigator"))
             ->pushView(ui::ViewClass::of<tolva::SupportView>());
     },
     "supportNavigator/tabBar"},
    {"offline-start",
     [](Walk& walk) {
         // The test body has already launched once with the server running. This second launch is
         // the one that starts without a network.
         walk.server.stop();
         walk.launch();
     }},
    {"no-network",
     [](Walk& walk) {
         // Here the network goes only after the sign-in, and thirty seconds pass to give the
         // application time to notice.
         walk.signIn(Walk::MEI);
         walk.server.stop();
         walk.advance(std::chrono::seconds(30));
     }},
    {"ending",
     [](Walk& walk) {
         walk.server.fail("xhtmlLoad");
         // The failed load makes the sign-in helper throw. The exception is expected here, as it
         // would otherwise end the test before the error view is closed.
         EXPECT_THROW(walk.signIn(), base::Error);
         walk.tap("errorView/closeButton");
     }},
};

// Needs no case of its own for a new screen: a further entry in SCREENS is checked by the same
// steps.
TEST_P(Walk, EveryScreenShowsItsTextsWholeAndNamesItsControls)
{
    const auto& [screen, tablet, language, size] = GetParam();
    if (screen.tabletOnly && tablet.isDesktop)
        GTEST_SKIP() << screen.name << " is a tablet's screen";
    // Version, configuration and language are set before `launch()`, so that the application
    // starts with them.
    device.runtime.version = tablet.version;
    if (tablet.isDesktop)
        editConfig("tablet|Android", "browser");
    device.runtime.language = language;
    launch();
    resize(size.width(), size.height());
    screen.reach(*this);
    settle();
    advance(std::chrono::seconds(2));

    screenshot(QString("walk-%1-%2-%3-%4").arg(screen.name, tablet.name, language).arg(size.width()));
    expectReadableTexts(screen.within ? item(screen.within) : stage().root(), QRectF({}, size));
    // Runs over the whole stage even when `within` is set, so controls and texts outside that part
    // are still checked for flaws.
    EXPECT_THAT(support::flawsOnScreen(*this, stage().root()), testing::IsEmpty());
    EXPECT_THAT(support::hiddenLetters(screen.within ? item(screen.within) : stage().root()),
                testing::IsEmpty());
    // The cards and panels of a page reach the page's margins, or stand in the middle where the page
    // centres one of a fixed width.
    if (const auto* title = view<tolva::TitleView>()) {
        const QRectF surfaces = support::surfacesOf(*title);
        if (!surfaces.isEmpty()) {
            // A large screen draws the same page larger.
            const qreal scale = title->mapRectToScene(title->boundingRect()).width() / title->width();
            // Measured in the scene, as the window's width is. In a window 1024 wide, surfaces
            // from 20 to 1004 give 20 on both sides.
            const qreal left = surfaces.left();
            const qreal right = size.width() - surfaces.right();
            EXPECT_NEAR(left, right, 1) << "uneven margins";
            if (!screen.centred) {
                // A page drawn at twice its size in a window 2048 wide must have surfaces from 20
                // * 2 = 40 to 2008, give or take one pixel.
                EXPECT_NEAR(left, PAGE_MARGIN * scale, 1) << "a gap beside the page";
            }
        }
    }
}

// GoogleTest accepts only letters, digits and underscores here, and each name once: "sign-in" on
// "android" in "zh-CN" at 1024 gives "signin_android_zhCN_1024". The height is left out, so two
// sizes of the same width would clash.
std::string nameOf(const testing::TestParamInfo<Walk::ParamType>& info)
{
    const auto& [screen, tablet, language, size] = info.param;
    return QString("%1_%2_%3_%4")
        .arg(screen.name, tablet.name, language)
        .arg(size.width())
        .remove(QRegularExpression("[^A-Za-z0-9_]"))
        .toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Walk,
    testing::Combine(testing::ValuesIn(SCREENS),
                     testing::Values(Tablet{"android", "AND 13,0,0,0"}, Tablet{"ios", "IOS 16,0,0,0"},
                                     Tablet{"desktop", "AND 13,0,0,0", true}),
                     testing::Values("en", "zh-CN"),
                     testing::Values(QSize(1024, 768), QSize(1280, 800), QSize(2048, 1536))),
    nameOf);

} // namespace
} // namespace lumio
