/*
 * Checks how the row of progress tabs looks and reacts, in the desktop dress and in the tablet
 * one. The mouse tests run a table of steps, each of which moves or presses the pointer and then
 * compares state, colour or visible parts. Those steps build on each other, so their order
 * matters. The other tests cover the widths of the tabs and a bar that is disabled and enabled
 * again.
 */
#include "platform/ui/ButtonBar.h"
#include "tests/journeys/progress/ProgressTest.h"

#include <QCursor>

namespace lumio {
namespace {

using testing::ElementsAre;

constexpr const char* TABS[] = {"coverage", "compare", "analysis", "score"};

class ProgressNavBar : public ProgressTest {
protected:
    void useDesktop() { editConfig("tablet|Android", "browser"); }

    ui::ButtonBar& bar() const { return dynamic_cast<ui::ButtonBar&>(item("progressNavBar")); }
    // A button's name is its item's data with "Button" added, so "score" is found at
    // progressNavBar/scoreButton.
    QQuickItem& button(const QString& data) const { return item("progressNavBar/" + data + "Button"); }

    /// The file name of the skin that dresses each button, in order.
    QStringList buttonSkins() const
    {
        QStringList skins;
        for (const QVariant& item : bar().items()) {
            const QString name = button(item.toMap()["data"].toString()).metaObject()->className();
            // QML adds a suffix to the class names it generates, such as "_QMLTYPE_12", and the
            // number can change from run to run. Cutting at "_QML" leaves the file name.
            skins.append(name.section("_QML", 0, 0));
        }
        return skins;
    }
};

TEST_F(ProgressNavBar, OnTheDesktopTheLastTabAloneHasItsOwnSkinAndOnlyTheLabelFollowsTheState)
{
    useDesktop();
    pointer = Pointer::Mouse;
    signIn();
    openProgress();
    screenshot("progress-coverage-desktop");
    EXPECT_THAT(buttonSkins(), ElementsAre("ProgressNavBarFirstButtonSkin", "ProgressNavBarFirstButtonSkin",
                                           "ProgressNavBarFirstButtonSkin", "ProgressNavBarLastButtonSkin"));
    for (const char* tab : TABS) {
        SCOPED_TRACE(tab);
        EXPECT_GE(button(tab).width(), 70);
        EXPECT_GE(button(tab).height(), 21);
    }

    const auto label = [&](const char* tab) {
        return item(QString("progressNavBar/%1Button/labelDisplay").arg(tab))
            .property("color")
            .value<QColor>();
    };
    const QPointF compare = centreOf(button("compare"));
    const QPointF away = centreOf(item("contentGroup"));
    // One move of the pointer and the look expected right after it. An empty act checks another
    // tab, or the start, without touching the pointer.
    struct Step {
        std::function<void()> act;
        const char* tab;
        const char* state;
        QColor colour;
    };
    // The pointer stays over "compare" from the third step on, so its release selects the tab but
    // leaves it in an over state. Only then is "coverage" back to "up".
    const Step steps[] = {
        {[] {}, "compare", "up", "#CCCCCC"},
        {[] {}, "coverage", "upAndSelected", "#303030"},
        {[&] { moveTo(compare); }, "compare", "over", "#808080"},
        {[&] { press(compare); }, "compare", "down", "#7F8899"},
        {[&] { release(compare); }, "compare", "overAndSelected", "#303030"},
        {[] {}, "coverage", "up", "#CCCCCC"},
        {[&] { press(compare); }, "compare", "downAndSelected", "#303030"},
        {[&] {
             release(compare);
             // Moving away is what turns overAndSelected into upAndSelected.
             moveTo(away);
         },
         "compare", "upAndSelected", "#303030"},
    };
    for (const Step& step : steps) {
        step.act();
        SCOPED_TRACE(step.state);
        EXPECT_EQ(button(step.tab).state(), step.state);
        EXPECT_EQ(label(step.tab), step.colour);
    }
    // The second press and release on the selected tab must not have unselected it.
    EXPECT_EQ(progressState(), "compare");
    moveTo(centreOf(button("score")));
    EXPECT_EQ(stage().cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(ProgressNavBar, OnTheTabletShortLabelsLeaveTheEndTabsWiderThanTheMiddleOnes)
{
    signIn();
    openProgress();
    screenshot("progress-coverage-tablet");
    EXPECT_THAT(buttonSkins(), ElementsAre("NavBarFirstButtonSkin", "NavBarMiddleButtonSkin",
                                           "NavBarMiddleButtonSkin", "NavBarLastButtonSkin"));

    // One-letter labels need hardly any room, so the widths come from the layout and not from the
    // text. The five tabs fill 135 + 3 * 120 + 135 = 630.
    bar().setItems({QVariantMap{{"label", "A"}, {"data", "a"}}, QVariantMap{{"label", "B"}, {"data", "b"}},
                    QVariantMap{{"label", "C"}, {"data", "c"}}, QVariantMap{{"label", "D"}, {"data", "d"}},
                    QVariantMap{{"label", "E"}, {"data", "e"}}});
    // The new buttons must be made and laid out before they can be found and measured.
    flush();
    QList<qreal> widths;
    for (const char* data : {"a", "b", "c", "d", "e"}) {
        widths.append(button(data).width());
        EXPECT_GE(button(data).height(), 21);
    }
    EXPECT_THAT(widths, ElementsAre(135, 120, 120, 120, 135));
}

TEST_F(ProgressNavBar, ATabletTabShowsThePressedInStrokesWhenSelectedAndLosesItsHighlightWhilePressed)
{
    pointer = Pointer::Mouse;
    signIn();
    openProgress();
    const auto shows = [&](const char* tab, const char* part) {
        return sees(QString("progressNavBar/%1Button/%2").arg(tab, part));
    };
    const QPointF compare = centreOf(button("compare"));
    struct Look {
        std::function<void()> act;
        const char* tab;
        const char* state;
        bool fill, innerStrokes, highlight;
    };
    // Three rules in one table: the fill is missing only at rest, the inner strokes show when the
    // tab is selected or pressed, and the highlight goes only while it is pressed. Hovering alone
    // brings the fill without the strokes.
    const Look looks[] = {
        {[] {}, "compare", "up", false, false, true},
        {[] {}, "coverage", "upAndSelected", true, true, true},
        {[&] { moveTo(compare); }, "compare", "over", true, false, true},
        {[&] { press(compare); }, "compare", "down", true, true, false},
        {[&] { release(compare); }, "compare", "overAndSelected", true, true, true},
        {[&] { press(compare); }, "compare", "downAndSelected", true, true, false},
    };
    for (const Look& look : looks) {
        look.act();
        SCOPED_TRACE(look.state);
        EXPECT_EQ(button(look.tab).state(), look.state);
        EXPECT_EQ(shows(look.tab, "fill"), look.fill);
        EXPECT_EQ(shows(look.tab, "innerStrokes"), look.innerStrokes);
        EXPECT_EQ(shows(look.tab, "highlightStroke"), look.highlight);
        // Covers "down" and "downAndSelected" alike, and demands that the part is hidden in the
        // other states.
        EXPECT_EQ(shows(look.tab, "pressHighlight"), QString(look.state).startsWith("down"));
    }
    // The last step of the table left the button pressed.
    release(compare);
    // The one shading in which the end tabs differ.
    EXPECT_NE(button("coverage").property("pressedShadow"), button("score").property("pressedShadow"));
}

TEST_F(ProgressNavBar, ADisabledBarIsHalfSeenAsAWholeAndOnlyItsUnselectedTabsFade)
{
    for (const bool desktop : {false, true}) {
        SCOPED_TRACE(desktop ? "desktop" : "tablet");
        if (desktop) {
            useDesktop();
            // The app already runs with the tablet config from the first round, so it has to start
            // again to take the desktop one.
            launch();
        }
        signIn();
        openProgress();
        openTab("analysis");
        bar().setEnabled(false);
        flush();
        EXPECT_EQ(bar().currentState(), "disabled");
        EXPECT_EQ(bar().skin()->opacity(), 0.5);
        for (const char* tab : TABS) {
            const bool selected = QString(tab) == "analysis";
            SCOPED_TRACE(tab);
            EXPECT_EQ(button(tab).state(), selected ? "disabledAndSelected" : "disabled");
            // Opacity multiplies down the item tree in Qt Quick. Inside the half seen skin the
            // selected tab therefore appears at 0.5 and the others at 0.5 * 0.5 = 0.25.
            EXPECT_EQ(button(tab).opacity(), selected ? 1 : 0.5);
        }
        screenshot(QString("progress-disabled-tabs-%1").arg(desktop ? "desktop" : "tablet"));
        // A tap on the disabled bar must change nothing. The same tab is opened below once the bar
        // is enabled, which shows that the bar was what held it back.
        tap(button("score"));
        EXPECT_EQ(progressState(), "analysis");

        bar().setEnabled(true);
        flush();
        EXPECT_EQ(bar().skin()->opacity(), 1);
        openTab("score");
        EXPECT_EQ(progressState(), "score");
        signOut();
    }
}

} // namespace
} // namespace lumio
