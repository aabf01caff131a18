/*
 * Checks how the progress screen moves between its tabs and what the coverage tab shows. A tab is
 * a state of the screen, with "_anonymous" added when nobody is signed in, and the skin and the
 * visible view follow that state. Other tests send scores and course changes while coverage is
 * hidden, or serve small menus whose rows, marks and colours can be worked out by hand. The last
 * one follows a course class that is shared across the stage and stays after the view that set it
 * is destroyed.
 */
#include "app/tolva/view/progress/ProgressView.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/DataProxy.h"
#include "framework/lumio/view/progress/components/ProgressCoverageView.h"
#include "framework/lumio/view/progress/ui/CoverageRenderers.h"
#include "platform/ui/Slot.h"
#include "tests/journeys/progress/ProgressTest.h"

namespace lumio {
namespace {

using testing::ElementsAre;

using ProgressTabs = ProgressTest;

// The view that each tab must show, by the tab's name. The lookup uses at, which throws for a tab
// missing here.
const std::map<QString, QString> VIEWS = {{"coverage", "progressCoverageView"},
                                          {"compare", "progressCompareView"},
                                          {"analysis", "progressAnalysisView"},
                                          {"score", "progressScoreView"}};

TEST_F(ProgressTabs, EachTabIsAStateAndALearnerWhoIsNotSignedInIsTold)
{
    // The signed-in round comes first, because the changes made for the anonymous one are not
    // taken back.
    for (const bool anonymous : {false, true}) {
        if (anonymous) {
            // A title that blocks signing in is used without an account.
            server.backend().title("52").setAttribute("loginModifier", "1");
            // Leaves only the title blocked above in the config's list, and the launch makes the
            // app read it.
            editConfig("52,53", "52");
            launch();
        } else {
            signIn();
        }
        openProgress();
        const QString suffix = anonymous ? "_anonymous" : "";
        EXPECT_EQ(progressState(), "coverage" + suffix);
        EXPECT_EQ(sees("progressAnonymousLabel"), anonymous);
        // Coverage comes last, so it is also checked as a tab returned to and not only as the one
        // the screen opens on.
        for (const char* tab : {"compare", "analysis", "score", "coverage"}) {
            openTab(tab);
            EXPECT_EQ(progressState(), tab + suffix);
            // The skin takes the same state, and shows that tab's view alone.
            const QQuickItem* skin = view<ProgressView>()->skin();
            EXPECT_EQ(skin->state(), tab + suffix);
            EXPECT_EQ(skin->property("anonymousStates").toBool(), anonymous);
            EXPECT_EQ(skin->property("normalStates").toBool(), !anonymous);
            // The skin has a flag named after each tab, such as "compareStates", which must hold
            // with and without the suffix.
            EXPECT_TRUE(skin->property((QString(tab) + "States").toUtf8().constData()).toBool());
            EXPECT_TRUE(sees(QString("contentGroup/") + VIEWS.at(tab))) << tab;
        }
        if (anonymous) {
            screenshot("progress-anonymous");
            // The exam's own copy of the screen is served alike.
            auto* own = new tolva::ProgressView;
            own->setParentItem(&stage().root());
            flush();
            EXPECT_EQ(own->currentState(), "coverage_anonymous");
            ui::dispose(own);
        }
        signOut();
    }
}

TEST_F(ProgressTabs, ATabShownAgainIsTheSameViewRefilledByANewMediator)
{
    signIn(MEI);
    // Counted after signing in has loaded the menu. The same count at the end shows that the tabs
    // were refilled from the menu in memory.
    const size_t menuLoads = server.calls("xhtmlLoad").size();
    openProgress();
    // Kept for its address, to tell the same view shown again from a new one of the same type.
    ProgressCoverageView* coverage = view<ProgressCoverageView>();
    EXPECT_EQ(textOf("progressBar/commentLabel"), "Reading: you have done 64%");
    openTab("score");
    // The view still exists but is off the screen, so the lookup does not find it.
    EXPECT_EQ(view<ProgressCoverageView>(), nullptr);

    // A score that arrives meanwhile, for the course that the tab still has.
    send({LXNotifications::SCORE_WRITTEN, amf::Value::object({{"exerciseID", "1402"},
                                                              {"score", 80},
                                                              {"duration", 300},
                                                              {"dateStamp", "2025-03-01 10:00:00"}})});
    openTab("coverage");
    EXPECT_EQ(view<ProgressCoverageView>(), coverage);
    // One more exercise done raises the 64%. The figures fit a course of 14, where 9 done give 64%
    // and 10 give 71%.
    EXPECT_EQ(textOf("progressBar/commentLabel"), "Reading: you have done 71%");

    // Only a mediator made for the new showing hears of this.
    openTab("score");
    proxy<DataProxy>().set(DataProxy::CURRENT_COURSE_CLASS, "speaking");
    openTab("coverage");
    EXPECT_TRUE(textOf("progressBar/commentLabel").startsWith("Speaking: you have done"));
    EXPECT_THAT(visibleTexts("progressCoverageDateGroup").mid(0, 1), ElementsAre("Question zone"));
    EXPECT_EQ(server.calls("xhtmlLoad").size(), menuLoads);

    // A screen made anew opens on coverage.
    openTab("analysis");
    // Goes out through the home tab while analysis is open, so that coverage afterwards cannot be
    // a tab that was simply kept.
    tap("homeViewNavigatorTab");
    openProgress();
    EXPECT_EQ(progressState(), "coverage");
}

TEST_F(ProgressTabs, CoverageMarksFollowDoneAndDisabledAsEachKindOfUnitShowsThem)
{
    // The two units test different rules. In the practice zone exercises go under their groups,
    // and d, which has no group, and e, which names the unknown group 9, must not appear. In the
    // exam practice each exercise is a row of its own, with no marks.
    server.serve("menu-Academic-FullVersion.xml", R"(<html><head><script id="model" type="application/xml">
        <menu id="52"><course id="1" class="reading" caption="Reading">
          <groups><group id="1" caption="Open"/><group id="2" caption="Locked" enabledFlag="11"/>
                  <group id="3" caption="Empty"/></groups>
          <unit id="10" class="practice-zone" caption="Practice">
            <exercise id="11" group="1" caption="a" href="a.xml" done="2"/>
            <exercise id="12" group="1" caption="b" href="b.xml" enabledFlag="9"/>
            <exercise id="13" group="2" caption="c" href="c.xml" done="1"/>
            <exercise id="14" caption="d" href="d.xml" done="1"/>
            <exercise id="15" group="9" caption="e" href="e.xml" done="1"/>
          </unit>
          <unit id="20" class="exam-practice" caption="Tests">
            <exercise id="21" caption="f" href="f.xml" done="1" enabledFlag="9"/>
            <exercise id="22" caption="g" href="g.xml" done="0" enabledFlag="3"/>
            <exercise id="23" caption="h" href="h.xml" done="1"/>
          </unit></course></menu></script></head></html>)");
    signIn();
    openProgress();

    QStringList shown;
    for (const QQuickItem* block : findAll("coverageBlock")) {
        for (const QVariant& row : block->property("rows").toList()) {
            QString line = row.toMap()["caption"].toString() + ' ' + row.toMap()["state"].toString();
            for (const QVariant& mark : row.toMap()["marks"].toList())
                line += ' ' + mark.toMap()["caption"].toString() + '=' + mark.toMap()["state"].toString();
            shown.append(line);
        }
    }
    EXPECT_THAT(shown, ElementsAre("Open todo a=done b=todo", "Locked disabled c=done", "Empty todo",
                                   "f disabled", "g todo", "h done"));
    // The marks a, b and c; exam rows bring none.
    EXPECT_EQ(findAll("exerciseIndicator").size(), 3);
    // Only the practice zone's block is a group renderer, which fixes the order of the units as
    // well.
    EXPECT_NE(qobject_cast<CoverageGroupRenderer*>(findAll("coverageBlock")[0]), nullptr);
    EXPECT_EQ(qobject_cast<CoverageGroupRenderer*>(findAll("coverageBlock")[1]), nullptr);
    // The practice zone's blocks are built from copies; the menu keeps its own nodes.
    const xml::Node practice = view<ProgressCoverageView>()
                                   ->property("unitListCollection")
                                   .toList()[0]
                                   .toMap()["unit"]
                                   .value<xml::Node>();
    const xml::Node coverage = CoverageGroupRenderer::coverageOf(practice);
    // Groups keep the menu's order and their own attributes, and each exercise goes below the
    // group whose id it names. The empty group stays, while d and e are left out.
    EXPECT_EQ(
        coverage.toXmlString(),
        R"(<coverage><group id="1" caption="Open"><exercise id="11" group="1" caption="a" href="a.xml" done="2"/>)"
        R"(<exercise id="12" group="1" caption="b" href="b.xml" enabledFlag="9"/></group>)"
        R"(<group id="2" caption="Locked" enabledFlag="11"><exercise id="13" group="2" caption="c" href="c.xml" done="1"/>)"
        R"(</group><group id="3" caption="Empty"/></coverage>)");
    EXPECT_EQ(practice.elements("exercise").size(), 5);
    // a, c and h, and the legend's.
    EXPECT_EQ(findAll("doneIcon").size(), 4);
}

TEST_F(ProgressTabs, RowsAndMarksTakeTheColourOfTheClassLastSetOnAnyCoverageViewWhichOutlivesIt)
{
    QByteArray courses;
    // Both courses are built alike, so a change of colour can only come from the class. A single
    // arg fills both places marked %1.
    for (const char* course : {"reading", "writing"}) {
        courses += QString(R"(<course class="%1" caption="%1"><groups><group id="1" caption="Open"/></groups>
            <unit class="practice-zone" caption="Practice"><exercise group="1" caption="a" href="a.xml" done="1"/></unit>
            <unit class="exam-practice" caption="Tests"><exercise caption="b" href="b.xml" done="1"/></unit></course>)")
                       .arg(course)
                       .toUtf8();
    }
    server.serve("menu-Academic-FullVersion.xml",
                 R"(<html><head><script id="model" type="application/xml"><menu id="52">)" + courses +
                     "</menu></script></head></html>");
    const auto shared = [this] { return ProgressCoverageView::horribleHackCourseClass(stage()); };
    // Makes an item whose property is bound to the shared class, to see the value as QML sees it
    // and to follow later changes. Parenting it to the stage only places it on screen; the
    // returned pointer owns it.
    const auto reader = [this] {
        auto* item = createQml("Item { property string seen: ProgressCoverageView.horribleHackCourseClass }");
        item->setParentItem(&stage().root());
        return std::unique_ptr<QQuickItem>(item);
    };
    // The group row's mark, then the exam practice's row.
    const auto colours = [this] {
        QStringList found{item("exerciseIndicator").property("color").value<QColor>().name()};
        for (const QQuickItem* row : item("exerciseDataGroup").childItems()) {
            // Children without a fillColor give an invalid value and are passed over, so only real
            // rows are counted.
            if (const QVariant fill = row->property("fillColor"); fill.isValid())
                found.append(fill.value<QColor>().name());
        }
        return found;
    };

    signIn();
    // Nothing is set until the first coverage view gets its course.
    EXPECT_TRUE(shared().isNull());
    openProgress();
    // Becomes null by itself when the view is destroyed, which is how its end is noticed below.
    const QPointer<ProgressCoverageView> coverage = view<ProgressCoverageView>();
    // This reader is kept to the end and must follow each change, while those made later must find
    // the value already there.
    const auto before = reader();
    EXPECT_EQ(before->property("seen"), "reading");
    EXPECT_THAT(colours(), ElementsAre("#26a69a", "#26a69a"));
    tap("writingCourseTab");
    advance(2s);
    EXPECT_EQ(shared(), "writing");
    EXPECT_EQ(before->property("seen"), "writing");
    EXPECT_THAT(colours(), ElementsAre("#d48a10", "#d48a10"));

    tap("homeViewNavigatorTab");
    settle();
    tap("homeViewNavigatorButton2");
    settle();
    ASSERT_EQ(appState(), "login");
    // Gives a deferred deletion the chance to run, or the view could still be alive at the next
    // check.
    support::processEvents();
    EXPECT_TRUE(coverage.isNull());
    EXPECT_EQ(shared(), "writing");
    // A reader made after the view's end still finds the last class, so the value does not depend
    // on a living view.
    EXPECT_EQ(reader()->property("seen"), "writing");

    signIn();
    openProgress();
    ASSERT_NE(view<ProgressCoverageView>(), nullptr);
    // A null class clears the shared value for everyone. QML has no null string, so the reader
    // sees an empty one, and the reader from the first visit also hears the change made by the
    // second view.
    view<ProgressCoverageView>()->setCourseClass(QString());
    EXPECT_TRUE(shared().isNull());
    EXPECT_EQ(before->property("seen"), "");
}

} // namespace
} // namespace lumio
