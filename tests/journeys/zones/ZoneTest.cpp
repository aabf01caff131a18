/*
 * Plays whole visits to the course zones against a test server: a learner signs in, taps through
 * home, wheel, tabs and pop-out, and the tests read back what is on screen, which notifications
 * went out and which scores arrived. Time moves by explicit steps, so a check can fall in the
 * middle of an animation or after it. The fixture adds readings of the wheel, the tabs and the
 * difficulty marks to the sign-in and navigation helpers of its base class. A test that needs its
 * own menu or a stored start position sets it up before signing in.
 */
#include "app/tolva/TOLVANotifications.h"
#include "app/tolva/view/zone/PracticeZonePopoutView.h"
#include "app/tolva/view/zone/ZoneView.h"
#include "app/tolva/view/zone/courseselector/CourseSelector.h"
#include "app/tolva/view/zone/ui/ZoneTabbedViewNavigator.h"
#include "framework/lumio/model/DataProxy.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "platform/ui/TabbedViewNavigator.h"
#include "tests/journeys/zones/ZonesTest.h"

#include <QSignalSpy>

namespace tolva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each oddity here serves a test. Exercise 21 comes first in group "a" but is not listed, 22 is
// listed but does not open, 24 sits inside another exercise and has an upper-case extension, and
// 27 has a difficulty beyond the three chillies. Group "c" has no exercise at all. Ids build the
// score UIDs: with menu 52, exercise 24 becomes 52.1.20.24. Adding or moving an exercise shifts
// the positions that tests index by.
constexpr char PRACTICE_MENU[] = R"(
    <course id="1" class="reading">
      <groups>
        <group id="a" caption="Alpha"/><group id="b" caption="Beta" enabledFlag="11"/><group id="c" caption="Gamma"/>
      </groups>
      <unit id="10" class="question-zone">
        <exercise id="11" href="locked.xml" enabledFlag="11"/><exercise id="12" href="open.xml"/>
        <exercise id="13" href="open.pdf"/><exercise id="14" href="locked.pdf" enabledFlag="11"/>
      </unit>
      <unit id="20" class="practice-zone">
        <exercise id="21" group="a" caption="Hidden" href="hidden.xml" difficulty="2" enabledFlag="129"/>
        <exercise id="22" group="a" caption="Locked" href="locked2.pdf" difficulty="1" enabledFlag="11"/>
        <exercise id="23" type="group"><exercise id="24" group="a" caption="Nested" href="nested.PDF"/></exercise>
        <exercise id="25" group="a" caption="Picture" href="picture.png"/>
        <exercise id="26" group="a" caption="Sound" href="sound.mp3" answerHref="key.pdf"/>
        <exercise id="27" group="b" difficulty="4"/>
      </unit>
    </course>)";

class Zone : public ZonesTest {
protected:
    // The index counts from 0 in tab order: 1 is the advice tab and 2 the practice tab.
    int selectedSection() const
    {
        return view<ZoneView>()->part<ui::TabbedViewNavigator>("sectionNavigator")->selectedIndex();
    }

    /// The wheel's buttons by slot, the front one first; a slot that no button stands in is left out.
    QStringList wheelOrder() const
    {
        QStringList order;
        // The points are button positions at rest, front slot first. The outer loop runs over
        // slots, so the result follows the wheel and not the order of the child items.
        for (const QPointF slot : {QPointF(353, 70), QPointF(80, 118), QPointF(56, 196), QPointF(68, 275)}) {
            for (const QQuickItem* button : item("switcher").childItems()) {
                // A button on its way between two slots matches none of them, so a turning wheel
                // gives a short or empty list, and four names mean that it is at rest.
                if (button->position() == slot)
                    order.append(button->objectName());
            }
        }
        return order;
    }

    /// Which of a row's chillies, found by name, take the course's colour: "110" for two.
    QString litChillies(int row, const QColor& course = QColor("#26A69A")) const
    {
        // The row must exist, because the list is indexed without a check. Hidden items are left
        // out, so a chilli that is present but invisible is reported as missing.
        const QList<QQuickItem*> items = visibleItems(*findAll("unitList/row")[row]);
        QString lit;
        for (const QString name : {"chilli1", "chilli2", "chilli3"}) {
            // A missing chilli ends the search with its name, such as "no chilli2", so that a
            // failed comparison shows which one was absent instead of a shorter row of digits.
            const auto chilli = std::ranges::find(items, name, &QObject::objectName);
            if (chilli == items.end())
                return "no " + name;
            // A chilli lit in another course's colour counts as '0' here, just like an unlit one.
            // Tests use this to show that an old colour has gone.
            lit += (*chilli)->property("fillColour").value<QColor>() == course ? '1' : '0';
        }
        return lit;
    }
};

TEST_F(Zone, ALearnerToursTheCoursesAndSeesAnOpenedPdfCountAlsoAfterASecondSignIn)
{
    // The second pass signs in again and works on a course that has no score yet, which is why its
    // bar must start at 0% once more.
    for (const QString course : {"reading", "listening"}) {
        SCOPED_TRACE(course.toStdString());
        signIn();
        EXPECT_TRUE(textOf(course + "CoverageBar/commentLabel").endsWith("overall coverage 0%"));
        EXPECT_FALSE(sees("homeViewNavigatorButton1"));

        // Each round starts and ends at home, since the course buttons that openPracticeZone taps
        // are there.
        for (const QString other : {"reading", "writing", "speaking", "listening"}) {
            openPracticeZone(other);
            EXPECT_EQ(wheelOrder().value(0), other);
            tap(*findAll("unitList/row").first());
            EXPECT_TRUE(sees("exerciseList/row"));
            EXPECT_FALSE(sees("courseSelector"));
            tapAndSettle("homeViewNavigatorButton1");
            EXPECT_EQ(titleState(), "home");
            EXPECT_FALSE(sees("exerciseList"));
        }

        tapAndSettle("writingCourseButton");
        // The rounds above left the practice tab selected, and entering through another course
        // keeps it: the section does not go back to the first one.
        EXPECT_EQ(selectedSection(), 2);
        tapAndSettle("questionZoneViewNavigatorTab");
        tapAndSettle("courseSelector/" + course);
        // The wheel moved the zone from writing to this course, so the download below must come
        // from this course's folder and not from the one entered.
        EXPECT_EQ(proxy<lumio::DataProxy>().get("currentCourseClass"), course);
        tap("downloadExamButton");
        EXPECT_TRUE(device.browser.opened.last().startsWith(server.url("/content/tolva/" + course)));

        tapAndSettle("homeViewNavigatorButton1");
        const QQuickItem& bar = item(course + "CoverageBar/overallProgressRect");
        // Settling leaves the bar still growing, so this width lies between zero and the final
        // one. The two comparisons below fail if the bar jumps straight to its end.
        const qreal growing = bar.width();
        advance(2s);
        // The expected percentage comes from the drawn width relative to the bar's parent, which
        // ties the label to what the learner sees and not to a fixed number.
        const int percent = qRound(100 * bar.width() / bar.parentItem()->width());
        EXPECT_GT(growing, 0);
        EXPECT_GT(bar.width(), growing);
        EXPECT_TRUE(textOf(course + "CoverageBar/commentLabel").endsWith(QString(" %1%").arg(percent)));

        tapAndSettle("homeViewNavigatorButton2");
        EXPECT_EQ(appState(), "login");
    }
    // One score per sign-in, in the order of the passes. Opening the exercise lists along the way
    // must add none.
    EXPECT_THAT(scoredUids(), ElementsAre("52.1000.1100.1102", "52.4000.4100.4102"));
}

TEST_F(Zone, TheWheelEndsOnTheLastCourseChosenEvenDuringATurn)
{
    signIn();
    openPracticeZone();
    // Kept from the reading list, so that the end of the test can show that the list was replaced
    // along with the course.
    const QString readingGroup = findAll("unitList/row").first()->property("text").toString();

    tap("courseSelector/writing");
    advance(250ms);
    // A quarter of a second into the turn no button may still stand in a slot: the whole wheel
    // moves, not just the two that change places.
    EXPECT_THAT(wheelOrder(), IsEmpty());
    EXPECT_GT(QLineF(centreOf(item("courseSelector/reading")), centreOf(item("imageCircle"))).length(), 143)
        << "a button goes around the picture, not across it";
    screenshot("wheel-turning");
    // This tap lands while the wheel still turns towards writing. The later choice must win, and
    // the three seconds are enough for the turn to finish.
    tap("courseSelector/speaking");
    advance(3s);

    // Four names show that the interrupted turn left each slot filled, with no button stranded
    // between two of them.
    EXPECT_THAT(wheelOrder(), ElementsAre("speaking", "writing", "reading", "listening"));
    // Only the front button is enlarged. Writing was growing when it was overtaken, so its scale
    // must have come back to exactly 1.
    EXPECT_EQ(item("courseSelector/speaking").scale(), 1.5);
    EXPECT_EQ(item("courseSelector/writing").scale(), 1);
    const auto* wheel = view<CourseSelector>();
    EXPECT_EQ(wheel->part("speakingImage")->opacity(), 1);
    // Opacity cannot be negative, so a sum of 0 means that both pictures are gone, including the
    // one whose fade was interrupted.
    EXPECT_EQ(wheel->part("writingImage")->opacity() + wheel->part("readingImage")->opacity(), 0);
    EXPECT_EQ(item("practiceZoneViewNavigatorTab").property("face").value<QColor>(), QColor("#962847"));
    EXPECT_FALSE(sees("unitList/text=" + readingGroup));

    // Choosing the course that is already in front starts no turn: 100 ms later, when a turning
    // wheel would have left its slots, four buttons still stand in them.
    tap("courseSelector/speaking");
    advance(100ms);
    EXPECT_EQ(wheelOrder().size(), 4);
}

TEST_F(Zone, EachWheelButtonRaisesItsOwnEventAndTheScreenSelectsThatCourse)
{
    signIn();
    openPracticeZone();
    const auto* wheel = view<CourseSelector>();
    // The zone opens on reading, so reading comes last. That way each tap picks a course that is
    // not yet in front and really turns the wheel.
    const std::pair<QString, void (CourseSelector::*)()> events[] = {
        {"writing", &CourseSelector::writingSelected},
        {"listening", &CourseSelector::listeningSelected},
        {"speaking", &CourseSelector::speakingSelected},
        {"reading", &CourseSelector::readingSelected}};
    for (const auto& [course, event] : events) {
        SCOPED_TRACE(course.toStdString());
        // The spy must exist before the tap, and a new one for each course keeps the count at one
        // per event.
        const QSignalSpy raised(wheel, event);
        tap("courseSelector/" + course);
        // Waits for the turn to end, because the order is read from buttons at rest and the next
        // tap needs its button in place.
        advance(3s);
        EXPECT_EQ(raised.size(), 1);
        EXPECT_EQ(proxy<lumio::DataProxy>().get("currentCourseClass"), course);
        EXPECT_EQ(wheelOrder().value(0), course);
    }
    EXPECT_TRUE(support::wasLogged("Course selector event received - readingSelected"));
}

TEST_F(Zone, ThePanelDrawsItsBarsUnderTabsInTheCourseColourThatAPressDarkens)
{
    signIn();
    openPracticeZone();
    for (const char* part : {"ZonesChrome", "ZonesBars", "ZonesBinder", "sectionNavigator/tabBar/dataGroup",
                             "sectionNavigator/contentGroup"})
        EXPECT_TRUE(sees(part)) << part;
    // In drawing order, within the panel.
    const auto panel = item("ZonesChrome").childItems();
    // Gives a child's place among the panel's direct children, where later siblings are drawn over
    // earlier ones. A name that is not found gives the number of children.
    const auto depth = [&](const char* name) {
        return std::ranges::find_if(panel,
                                    [name](const QQuickItem* child) { return child->objectName() == name; }) -
               panel.begin();
    };
    EXPECT_LT(depth("ZonesBars"), depth("ZonesBinder"));
    EXPECT_LT(depth("ZonesBinder"), depth("sectionNavigator"));

    const auto face = [this](const QString& tab) {
        return item(tab + "ZoneViewNavigatorTab").property("face").value<QColor>();
    };
    EXPECT_EQ(face("practice"), QColor("#0A5F58"));
    EXPECT_EQ(face("advice"), QColor("#4A4A4B"));
    // Pressing and releasing are separate steps here: the press alone darkens the tab without
    // selecting it, and the release makes the selection and swaps the two colours.
    press(centreOf(item("adviceZoneViewNavigatorTab")));
    EXPECT_EQ(face("advice"), QColor("#202020"));
    release(centreOf(item("adviceZoneViewNavigatorTab")));
    settle();
    EXPECT_EQ(face("advice"), QColor("#0A5F58"));
    EXPECT_EQ(face("practice"), QColor("#4A4A4B"));
    // A press on the tab that is already selected has a state of its own and keeps the course
    // colour instead of the dark one.
    press(centreOf(item("adviceZoneViewNavigatorTab")));
    EXPECT_EQ(item("adviceZoneViewNavigatorTab").state(), "downAndSelected");
    EXPECT_EQ(face("advice"), QColor("#0A5F58"));
    release(centreOf(item("adviceZoneViewNavigatorTab")));

    tap("courseSelector/writing");
    advance(3s);
    // Turning the wheel changes the course but not the section, so the advice tab stays selected
    // and takes the colour of writing.
    EXPECT_EQ(selectedSection(), 1);
    EXPECT_EQ(face("advice"), QColor("#7A4708"));
    EXPECT_EQ(face("question"), QColor("#4A4A4B"));
    EXPECT_EQ(view<ZoneTabbedViewNavigator>()->currentState(), "landscape");
}

TEST_F(Zone, AGroupTakesItsDifficultyFromItsFirstExerciseAndADisabledOneExplainsItself)
{
    serveMenu(PRACTICE_MENU);
    signIn();
    openPracticeZone();
    // Alpha shows two chillies because exercise 21, with difficulty 2, comes first although it is
    // not listed; counting from the first listed one, 22, would give "100". Beta's difficulty 4 is
    // logged as illegal and lights three. Gamma has no exercise and lights none.
    EXPECT_THAT((QStringList{litChillies(0), litChillies(1), litChillies(2)}),
                ElementsAre("110", "111", "000"));
    EXPECT_TRUE(support::wasLogged("Illegal difficulty value 4"));

    // A tap on the disabled group opens no list but raises a tip, which goes away by itself within
    // two seconds.
    tap("unitList/text=Beta");
    EXPECT_FALSE(sees("exerciseList"));
    EXPECT_TRUE(sees("toolTip/text=Not available at the moment"));
    screenshot("disabled-group");
    advance(2s);
    EXPECT_FALSE(sees("toolTip"));

    // With a mouse, resting on the row is enough to raise the tip. It is there after two seconds
    // and goes as soon as the pointer moves to another row, with no time passing.
    pointer = Pointer::Mouse;
    moveTo(centreOf(item("unitList/text=Beta")));
    advance(2s);
    EXPECT_TRUE(sees("toolTip"));
    moveTo(centreOf(item("unitList/text=Gamma")));
    EXPECT_FALSE(sees("toolTip"));
}

TEST_F(Zone, TheChilliesTakeTheColourOfTheCourseThatTheWheelTurnsTo)
{
    const QColor listening("#9886EE");
    signIn();
    openPracticeZone();
    // Read in the default colour, that of reading, before the wheel turns. The same rows are read
    // again below in the colour of listening.
    EXPECT_THAT((QStringList{litChillies(0), litChillies(1)}), ElementsAre("100", "110"));
    tapAndSettle("courseSelector/listening");
    EXPECT_THAT(
        (QStringList{litChillies(0, listening), litChillies(1, listening), litChillies(2, listening)}),
        ElementsAre("100", "110", "111"));
    // The third row has just matched fully in the new colour, so reading it in the old one must
    // find nothing: no chilli kept the colour of reading.
    EXPECT_EQ(litChillies(2), "000");
}

TEST_F(Zone, EveryZoneScreenSharesTheClassOfTheCourseLastSetOnAnyOfThemAndItOutlivesThem)
{
    const auto shared = [this] { return ZoneView::horribleHackCourseClass(stage()); };
    // The value is read through a QML binding, so the checks show that a change is announced and
    // not merely stored. The caller owns the item; giving it a parent item later places it on the
    // stage without passing on ownership.
    const auto reader = [this] {
        return std::unique_ptr<QQuickItem>(
            createQml("Item { property string seen: ZoneView.horribleHackCourseClass }"));
    };
    signIn();
    // Before a zone has been opened the shared class is null, which is different from an empty
    // course chosen later through QML's eyes only.
    EXPECT_TRUE(shared().isNull());
    const auto before = reader();
    before->setParentItem(&stage().root());

    openPracticeZone();
    // A guarded pointer, which becomes null when the view is deleted. This lets the test see that
    // the first screen is really gone and not just hidden.
    const QPointer<ZoneView> first = view<ZoneView>();
    EXPECT_EQ(shared(), "reading");
    tapAndSettle("courseSelector/writing");
    EXPECT_EQ(before->property("seen"), "writing");
    EXPECT_EQ(item("ZonesBars").property("courseClass"), "writing");

    tapAndSettle("homeViewNavigatorButton1");
    support::processEvents();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(shared(), "writing");
    // A reader made after the first screen was deleted still gets its course, so the value cannot
    // live in that screen.
    const auto after = reader();
    after->setParentItem(&stage().root());
    EXPECT_EQ(after->property("seen"), "writing");

    openPracticeZone("speaking");
    // The guarded pointer is null by now, so this makes sure that there is a new view before the
    // lines below use it.
    ASSERT_NE(view<ZoneView>(), first);
    EXPECT_EQ(before->property("seen"), "speaking");
    view<ZoneView>()->setCourse({});
    EXPECT_TRUE(shared().isNull());
    // A null class reads as an empty string in QML, where the property is a string.
    EXPECT_EQ(after->property("seen"), "");
}

TEST_F(Zone, ThePopOutOpensDocumentsAndScoresThemWithoutLeavingTheZone)
{
    serveMenu(PRACTICE_MENU);
    signIn();
    openPracticeZone();
    tap("unitList/text=Alpha");
    EXPECT_EQ(textOf("captionLabel"), "Alpha");
    // Four rows stand for Locked, Nested, Picture and Sound. The hidden exercise is left out, and
    // the one of type "group" gives way to the exercise inside it.
    EXPECT_EQ(findAll("exerciseList/row").size(), 4);
    EXPECT_FALSE(sees("text=Hidden"));

    // A disabled exercise does not react: the list stays open, and no score for 22 appears in the
    // list checked further down.
    tap("exerciseList/text=Locked");
    EXPECT_TRUE(sees("exerciseList"));
    for (const QString caption : {"Nested", "Picture", "Sound"}) {
        tap("exerciseList/text=" + caption);
        EXPECT_TRUE(sees("courseSelector"));
        // Opening an exercise closes the pop-out, so it is opened again for the next caption. The
        // last round leaves it open for the count of done marks.
        tap("unitList/text=Alpha");
    }
    // Nested and Picture are marked as done. Sound is not, because its extension is unknown and
    // nothing was opened.
    EXPECT_EQ(findAll("exerciseList/doneIcon").size(), 2);
    EXPECT_TRUE(support::wasLogged("unknown extension mp3"));

    // Position 9 in document order is exercise 26: four in the question zone, then 21, 22, 23, the
    // nested 24, and 25.
    const xml::Node sound = proxy<lumio::LumioProxy>().menu().descendants("exercise")[9];
    send({lumio::LXNotifications::SELECTED_NODE_CHANGE, sound, "answerHref"});
    EXPECT_THAT(scoredUids(), ElementsAre("52.1.20.24", "52.1.20.25", "0.0.0.0"));
    EXPECT_THAT(device.browser.opened,
                ElementsAre(server.url("/content/tolva/nested.PDF"), server.url("/content/tolva/key.pdf")));
    // The course is still the selected node, so opening documents did not move the learner out of
    // the zone.
    EXPECT_EQ(selectedId(), "1");

    // Leaving by another tab with the pop-out open must close it, so that coming back shows the
    // wheel and the groups again.
    tapAndSettle("creditsViewNavigatorTab");
    EXPECT_FALSE(sees("exerciseList"));
    tapAndSettle("creditsViewNavigatorButton1");
    EXPECT_TRUE(sees("courseSelector") && sees("unitList"));
}

/// The home screen does not make the pop-out that only a practice zone shows: a practice zone makes it a
/// frame after it is shown, and the first tap opens it at once.
TEST_F(Zone, ThePopOutIsMadeOnceAPracticeZoneIsShown)
{
    serveMenu(PRACTICE_MENU);
    signIn();
    // The view itself exists from the start; what is held back is its skin, so a null skin tells
    // that the contents are not made yet.
    const PracticeZonePopoutView* popOut = stage().root().findChild<PracticeZonePopoutView*>();
    ASSERT_NE(popOut, nullptr);
    EXPECT_EQ(popOut->skin(), nullptr) << "the home screen holds it back";
    openPracticeZone();
    EXPECT_NE(popOut->skin(), nullptr) << "made while the zone is read";
    EXPECT_FALSE(sees("exerciseList"));
    tap("unitList/text=Alpha");
    EXPECT_EQ(findAll("exerciseList/row").size(), 4);
}

/// A pop-out that is asked for before any practice zone was shown is made at once.
TEST_F(Zone, ThePopOutAskedForBeforeAnyPracticeZoneIsMadeAtOnce)
{
    serveMenu(PRACTICE_MENU);
    signIn();
    const PracticeZonePopoutView* popOut = stage().root().findChild<PracticeZonePopoutView*>();
    ASSERT_NE(popOut, nullptr);
    ASSERT_EQ(popOut->skin(), nullptr);
    const xml::NodeList exercises = proxy<lumio::LumioProxy>().menu().descendants("exercise");
    // Sending the notification directly skips the practice zone, which would otherwise have made
    // the skin already.
    send({TOLVANotifications::PRACTICE_ZONE_POPUP_SHOW, xml::NodeList{exercises[0]}, "Asked for"});
    EXPECT_NE(popOut->skin(), nullptr);
    EXPECT_TRUE(popOut->isVisible());
    EXPECT_EQ(findAll("exerciseList/row").size(), 1);
}

TEST_F(Zone, EachRowOfThePopOutNumbersItselfInTheColourOfItsOwnCourse)
{
    serveMenu(QByteArray(PRACTICE_MENU) +
              R"(<course id="2" class="listening"><unit id="30" class="practice-zone">
        <exercise id="31" group="d" caption="Heard" href="heard.xml"/></unit></course>)");
    signIn();
    openPracticeZone();
    const xml::NodeList exercises = proxy<lumio::LumioProxy>().menu().descendants("exercise");
    // The id must be in the menu, because the result of the search is used without a check.
    const auto exercise = [&exercises](const QString& id) {
        return *std::ranges::find_if(exercises,
                                     [&id](const xml::Node& node) { return node.attribute("id") == id; });
    };
    // The three are mixed on purpose: 25 belongs to reading, 31 to listening, and 24 has another
    // exercise as its parent. The open zone is reading, so the second colour shows that a row does
    // not simply follow the current course.
    send({TOLVANotifications::PRACTICE_ZONE_POPUP_SHOW,
          xml::NodeList{exercise("25"), exercise("31"), exercise("24")}, "Mixed"});
    QList<QColor> colours;
    for (const QQuickItem* label : findAll("exerciseList/indexLabel"))
        colours.append(label->property("color").value<QColor>());
    EXPECT_THAT(colours, ElementsAre(QColor("#0E7C72"), QColor("#6552C8"), QColor("#1B2436")))
        << "an exercise inside another takes the class of its unit, which has no colour of its own";
}

TEST_F(Zone, AQuestionZoneButtonIsEnabledAsTheItemThatItOpens)
{
    serveMenu(PRACTICE_MENU);
    signIn();
    tapAndSettle("readingCourseButton");

    // The first page of the unit, 11, is disabled, so the button does nothing even though 12 after
    // it is open. The title stays on the zone.
    tapAndSettle("readExamButton");
    EXPECT_EQ(titleState(), "zone");
    tap("downloadExamButton");
    // The first PDF, 13, is open, so this button works although 14 is disabled. The earlier tap
    // has left no score.
    EXPECT_THAT(scoredUids(), ElementsAre("52.1.10.13"));
}

TEST_F(Zone, ACourseWithoutPracticeTestsSaysSoInTheSizeOfTheInstructions)
{
    serveMenu(PRACTICE_MENU);
    signIn();
    tapAndSettle("readingCourseButton");
    tapAndSettle("testZoneViewNavigatorTab");
    screenshot("exam-practice-empty");
    EXPECT_EQ(textOf("examZoneNoTestLabel"), "Your account has no reading practice tests.");
    // The message and the instructions are held to the same size, so both numbers have to change
    // together.
    EXPECT_EQ(item("examZoneNoTestLabel").property("font").value<QFont>().pixelSize(), 14);
    EXPECT_EQ(item("examZoneInstructionLabel").property("font").value<QFont>().pixelSize(), 14);
}

TEST_F(Zone, EachModuleHasItsOwnEBookWhichCountsOnceItHasBeenRead)
{
    for (const auto& [module, title] :
         {std::pair{"52", "The Academic Reading test"}, {"53", "The General Training Reading test"}}) {
        signIn(NEWCOMER, module);
        tapAndSettle("readingCourseButton");
        tapAndSettle("readExamButton");
        // Both modules use the same button, so the heading of the opened exercise tells which book
        // was served.
        EXPECT_EQ(proxy<lumio::LumioProxy>().currentExercise()->getHeader().child("h1").text(), title);
        screenshot("e-book");
        // Lets a minute pass on the open book before leaving it, as the book is to count once it
        // has been read.
        advance(1min);
        tapAndSettle("forwardButton");
        EXPECT_TRUE(sees("readExamButton"));
        signOut();
    }
    EXPECT_THAT(scoredUids(), ElementsAre("52.1000.1100.1101", "53.1000.1100.1101"));
}

TEST_F(Zone, ADirectStartOpensItsZoneWithTheRestLocked)
{
    // Keeps the names whose item is enabled, in the order given. The prefix and suffix complete
    // each name to a path, so "practice" becomes "practiceZoneViewNavigatorTab".
    const auto enabled = [&](const QString& prefix, const QStringList& names, const QString& suffix) {
        QStringList found = names;
        found.removeIf([&](const QString& name) { return !item(prefix + name + suffix).isEnabled(); });
        return found;
    };
    const QStringList courses{"reading", "writing", "speaking", "listening"};
    const QStringList sections{"question", "advice", "practice", "test"};

    // The memory has to be in place before the learner signs in. Three parts name menu, course and
    // unit, so both the course and the section are fixed and the rest is locked.
    server.backend().database.setMemory(server.learner(NEWCOMER).id, "directStart", "52.2000.2300");
    signIn();
    EXPECT_EQ(textOf("courseLabel"), "Writing");
    EXPECT_TRUE(sees("unitList"));
    EXPECT_THAT(enabled("courseSelector/", courses, ""), ElementsAre("writing"));
    EXPECT_THAT(enabled("", sections, "ZoneViewNavigatorTab"), ElementsAre("practice"));
    screenshot("direct-start-zone");
    tapAndSettle("homeViewNavigatorButton1");
    // The lock also holds on the home screen, so going back is no way around it.
    EXPECT_THAT(enabled("", courses, "CourseButton"), ElementsAre("writing"));
    EXPECT_FALSE(item("practiceTestButton").isEnabled());
    screenshot("direct-start-home");
    signOut();

    // With two parts only the course is fixed: the other courses are locked, but each section of
    // this one stays open.
    server.backend().database.setMemory(server.learner(MEI).id, "directStart", "52.3000");
    signIn(MEI);
    EXPECT_EQ(textOf("courseLabel"), "Speaking");
    EXPECT_THAT(enabled("courseSelector/", courses, ""), ElementsAre("speaking"));
    EXPECT_EQ(enabled("", sections, "ZoneViewNavigatorTab"), sections);
}

TEST_F(Zone, AfterAForcedSignOutOnAnotherTabTheNextLearnerBeginsAtHome)
{
    signIn(MEI);
    // The positions are taken while the home screen shows these buttons, so that the same spots
    // can be tapped once they are gone.
    const QPointF logoutButton = centreOf(item("homeViewNavigatorButton2"));
    const QPointF writingButton = centreOf(item("writingCourseButton"));
    tapAndSettle("speakingCourseButton");
    const xml::Node course = proxy<lumio::LumioProxy>().selectedNode();
    tapAndSettle("creditsViewNavigatorTab");
    EXPECT_EQ(titleState(), "zone");

    // Until the server answers, taps where the buttons were neither select nor sign out a second time.
    const QPointF buttons[] = {centreOf(item("creditsViewNavigatorButton1")), logoutButton, writingButton,
                               centreOf(item("homeViewNavigatorTab")), logoutButton};
    // Holding the answer keeps the sign-out pending, which gives the taps and notifications below
    // a time to do harm.
    server.hold("logout");
    signOut();
    for (const QPointF point : buttons) {
        tapAt(point);
        settle();
    }
    // These skip the screen and ask for a selection directly, with nodes that were valid before
    // the sign-out.
    for (const xml::Node& node : {course, course.descendants("exercise").front()})
        send({lumio::LXNotifications::SELECTED_NODE_CHANGE, node});
    EXPECT_EQ(selectedId(), "");
    EXPECT_EQ(appState(), "loading");
    // The sign-out button's spot was tapped twice more, yet one request is waiting. The single
    // selection change is the one from before, when the speaking course was opened.
    EXPECT_EQ(server.heldCount("logout"), 1);
    EXPECT_THAT(sent(lumio::LXNotifications::SELECTED_NODE_CHANGED), testing::SizeIs(1));
    server.restore("logout");
    settle();

    // The learner before left from the credits tab. The next one must start at home with a
    // selection of their own.
    signIn();
    EXPECT_EQ(titleState(), "home");
    EXPECT_EQ(textOf("welcomeLabel"), "Welcome, Sam Okafor");
    tapAndSettle("writingCourseButton");
    EXPECT_EQ(textOf("courseLabel"), "Writing");
}

} // namespace
} // namespace tolva
