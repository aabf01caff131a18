/*
 * Checks how title windows look and which state they report, through the real style sheet, pop-up
 * manager and skins. Each test opens windows through the fixture, changes styles, order or
 * pointer, and then reads the properties of named skin parts. State depends on what else is open:
 * the topmost window is normal, those behind it are inactive, and disabling overrides both. A
 * flush stands between most changes and the checks, since layout and states have to catch up
 * first.
 */
#include "platform/ui/PopUpManager.h"
#include "platform/ui/TitleWindow.h"
#include "tests/support/StageTest.h"

namespace {

class WindowSkins : public support::StageTest {
protected:
    // Shows a modeless window with content of 400 by 120 and returns it laid out. The content has
    // only an implicit size, from which the window takes its own. The window is handed to the
    // pop-up manager, so use the reference only until the window is closed or the pop-ups are
    // cleared.
    ui::TitleWindow& open(const QString& styleName = {},
                          ui::PopUpManager::Layer layer = ui::PopUpManager::Layer::PopUp)
    {
        auto* window = new ui::TitleWindow(styleName);
        window->setTitle("Feedback");
        auto* content = new QQuickItem;
        content->setProperty("implicitWidth", 400);
        content->setProperty("implicitHeight", 120);
        window->setContent(content);
        stage().popUps().show(window, ui::PopUpManager::Modality::Modeless, layer);
        flush();
        return *window;
    }
    // Throws with the name of the part when the skin lacks it, so that a renamed part ends the
    // test with a clear message and not with a null pointer.
    static QQuickItem& part(const ui::TitleWindow& window, const QString& name)
    {
        QQuickItem* found = window.part(name);
        if (!found)
            throw base::Error("The window's skin has no " + name);
        return *found;
    }
    // An item without that property yields an invalid QColor and no error, so a misspelt name
    // shows only in the comparison that follows.
    static QColor colour(const QQuickItem& item, const char* property = "color")
    {
        return item.property(property).value<QColor>();
    }
};

TEST_F(WindowSkins, AWindowBehindAnotherIsInactiveAndItsUnderlayFallsFurtherAndDarker)
{
    // Opened first and in the application's layer, so it lies behind the other two by both order
    // and layer.
    ui::TitleWindow& behind = open({}, ui::PopUpManager::Layer::Application);
    ui::TitleWindow& lower = open();
    ui::TitleWindow& upper = open();
    EXPECT_EQ(behind.currentState(), "inactive") << "the pop-up layer lies over the application's";
    EXPECT_EQ(lower.currentState(), "inactive");
    EXPECT_EQ(upper.currentState(), "normal");

    // Inactive, the shadow drops by 7 with an opacity of 0.22; active, by 2 with 0.1.
    EXPECT_EQ(part(lower, "dropShadow").y(), 7);
    EXPECT_NEAR(colour(part(lower, "dropShadow")).alphaF(), 0.22, 0.01);
    EXPECT_EQ(colour(part(lower, "tbFill")), QColor("#5B616B"));
    EXPECT_EQ(part(upper, "dropShadow").y(), 2);
    EXPECT_NEAR(colour(part(upper, "dropShadow")).alphaF(), 0.1, 0.01);
    screenshot("window-inactive");

    // With the upper window gone the lower one is topmost again, and its shadow must return to the
    // active offset.
    upper.close();
    flush();
    EXPECT_EQ(lower.currentState(), "normal");
    EXPECT_EQ(part(lower, "dropShadow").y(), 2);
    lower.setEnabled(false);
    EXPECT_EQ(lower.currentState(), "disabled");
    EXPECT_EQ(lower.skin()->opacity(), 0.5);
}

TEST_F(WindowSkins, AControlBarLiesBelowTheContentAndRoundsTheBottomByTheStyle)
{
    for (const QString styleName : {"", "warningTitleWindow", "markingTitleWindow"}) {
        SCOPED_TRACE(styleName.toStdString());
        ui::TitleWindow& window = open(styleName);
        window.setStyle("cornerRadius", 6);
        // Measured before the bar is added, because the plain bottom radius differs from style to
        // style; the values serve as the baseline here and again after the bar is removed.
        const qreal plainHeight = window.height();
        const qreal plainBottom = part(window, "background").property("bottomRadius").toReal();
        EXPECT_FALSE(part(window, "bottomGroup").isVisible());

        auto* buttons = new QQuickItem;
        buttons->setProperty("implicitWidth", 120);
        buttons->setProperty("implicitHeight", 40);
        window.setControlBarContent(buttons);
        flush();
        EXPECT_EQ(window.currentState(), "normalWithControlBar");
        EXPECT_EQ(part(window, "controlBarGroup").childItems(), QList<QQuickItem*>{buttons});
        // Strictly more than the 40 of the buttons, so the bar must bring some space of its own.
        EXPECT_GT(window.height(), plainHeight + 40);
        const QQuickItem& content = part(window, "contentGroup");
        // The buttons lie nested in the bar's group, so their origin is mapped to the window
        // before it is compared with the lower edge of the content.
        EXPECT_LE(content.y() + content.height(), buttons->mapToItem(&window, {}).y());
        EXPECT_EQ(part(window, "background").property("bottomRadius").toReal(), 6);
        for (const char* layer : {"bottomMaskRect", "borderStroke", "tbFill"})
            EXPECT_EQ(part(window, layer).property("bottomRadius").toReal(), 6) << layer;
        // The shadow is rounder than the window by 4: a radius of 6 gives 10.
        EXPECT_EQ(part(window, "dropShadow").property("bottomRadius").toReal(), 6 + 4);

        // A second window on top makes this one inactive, and the state keeps its control bar
        // suffix. Disabling then wins, although the window still lies behind the other.
        open();
        EXPECT_EQ(window.currentState(), "inactiveWithControlBar");
        window.setEnabled(false);
        EXPECT_EQ(window.currentState(), "disabledWithControlBar");
        // Null takes the bar away again: the suffix goes and the bottom corners return to the
        // measured baseline.
        window.setControlBarContent(nullptr);
        flush();
        EXPECT_EQ(window.currentState(), "disabled");
        EXPECT_EQ(part(window, "background").property("bottomRadius").toReal(), plainBottom);
        stage().popUps().clear();
    }
}

TEST_F(WindowSkins, TheBorderAndTheFeedbackBackgroundTakeTheirColoursFromTheStyles)
{
    ui::TitleWindow& window = open();
    window.setStyle("borderColor", QColor("#BE2A2A"));
    window.setStyle("borderAlpha", 0.5);
    window.setStyle("backgroundColor", QColor("#FCEED2"));
    window.setStyle("backgroundAlpha", 0.8);
    flush();
    const QColor border = colour(part(window, "borderStroke"), "borderColor");
    // Colour and alpha come from two styles but end up in one QColor. `rgb()` leaves the alpha
    // out, so each style is checked by itself; the alpha is compared loosely because a colour
    // stores it rounded.
    EXPECT_EQ(border.rgb(), QColor("#BE2A2A").rgb());
    EXPECT_NEAR(border.alphaF(), 0.5, 0.01);
    const QColor background = colour(part(window, "backgroundFill"));
    EXPECT_EQ(background.rgb(), QColor("#FCEED2").rgb());
    EXPECT_NEAR(background.alphaF(), 0.8, 0.01);
}

TEST_F(WindowSkins, EachLayerTakesTheCornersOfItsSkinAndTheChromeColourTintsAllButTheContent)
{
    // What a window without a control bar shows for each style name, given the corner radius of 9
    // set in the loop.
    struct Corners {
        const char* styleName;
        qreal top;
        qreal bottom;
        bool hasFeedbackLayers;
    };
    for (const auto& [styleName, top, bottom, hasFeedbackLayers] : {Corners{"", 20, 20, true},
                                                                    {"warningTitleWindow", 12, 12, false},
                                                                    {"errorTitleWindow", 12, 12, false},
                                                                    {"markingTitleWindow", 9, 0, false}}) {
        SCOPED_TRACE(styleName);
        ui::TitleWindow& window = open(styleName);
        // Only the top of the marking window follows this radius. The others stay at 20 or 12, and
        // the marking window's bottom stays square, as it has no control bar here.
        window.setStyle("cornerRadius", 9);
        window.setStyle("chromeColor", QColor("#0A5F58"));
        flush();
        for (const char* layer : {"background", "borderStroke", "tbFill"}) {
            EXPECT_EQ(part(window, layer).property("topRadius").toReal(), top) << layer;
            EXPECT_EQ(part(window, layer).property("bottomRadius").toReal(), bottom) << layer;
        }
        EXPECT_EQ(part(window, "dropShadow").property("bottomRadius").toReal(), bottom + 4);
        for (const char* name : {"contents", "topGroup", "topGroupMask", "topMaskRect", "bottomGroupMask"})
            EXPECT_TRUE(window.part(name)) << name;
        // The parts must exist in each skin, or `part` throws; outside the default style they are
        // merely hidden.
        for (const char* name : {"backgroundFill", "tbHilite", "tbDiv"})
            EXPECT_EQ(part(window, name).isVisible(), hasFeedbackLayers) << name;

        EXPECT_EQ(colour(part(window, "tbFill")), QColor("#0A5F58"));
        EXPECT_EQ(colour(part(window, "dropShadow")).rgb(), QColor("#0A5F58").rgb());
        EXPECT_EQ(colour(part(window, "titleDisplay")), QColor("#FFFFFF"));
        // The part that fills the content area depends on the skin, and it stays white whichever
        // it is, while the title bar and the shadow take the chrome colour.
        EXPECT_EQ(colour(part(window, hasFeedbackLayers ? "backgroundFill" : "background")),
                  QColor("#FFFFFF"));
        screenshot(QString("window-corners-%1").arg(styleName));
        stage().popUps().clear();
    }
}

TEST_F(WindowSkins, TheExamCloseButtonLooksAlikeUpUnderThePointerAndPressed)
{
    pointer = Pointer::Mouse;
    ui::TitleWindow& window = open("warningTitleWindow");
    QQuickItem& button = part(window, "closeButton");
    ASSERT_TRUE(button.findChild<QQuickItem*>("BackButton"));
    const QQuickItem& fill = *button.findChild<QQuickItem*>("fill");
    const QColor up = colour(fill);
    moveTo(centreOf(button));
    EXPECT_EQ(colour(fill), up);
    press(centreOf(button));
    EXPECT_EQ(colour(fill), up);
    // The pointer leaves the button before the release, so this is no click and the window stays
    // open for the check of the disabled button.
    moveTo({0, 0});
    release({0, 0});
    button.setEnabled(false);
    EXPECT_EQ(button.opacity(), 0.5);
}

TEST_F(WindowSkins, TheTabletCloseButtonLiftsUnderThePointerAndSinksWhenPressed)
{
    pointer = Pointer::Mouse;
    ui::TitleWindow& window = open();
    QQuickItem& button = part(window, "closeButton");
    const auto alphaOf = [&button](const char* name, const char* property = "color") {
        return colour(*button.findChild<QQuickItem*>(name), property).alphaF();
    };
    // The border is a grouped property, an object with a colour of its own, so it takes a second
    // read that `alphaOf` does not do.
    const auto outlineAlpha = [&button] {
        return button.findChild<QQuickItem*>("back")
            ->property("border")
            .value<QObject*>()
            ->property("color")
            .value<QColor>()
            .alphaF();
    };
    const QColor symbol = colour(*button.findChild<QQuickItem*>("xFill1"));
    EXPECT_EQ(colour(*button.findChild<QQuickItem*>("xFill2")), symbol);
    EXPECT_EQ(symbol, QColor(window.styles().value("popUpBarTextColor", QColor("#FFFFFF")).value<QColor>()));

    moveTo(centreOf(button));
    EXPECT_NEAR(alphaOf("dropShadow"), 0.85, 0.01);
    EXPECT_NEAR(outlineAlpha(), 0.7, 0.01);
    EXPECT_EQ(colour(*button.findChild<QQuickItem*>("cbshad")).rgb(), QColor(Qt::white).rgb());
    EXPECT_NEAR(alphaOf("cbshad"), 0.85, 0.01);

    press(centreOf(button));
    EXPECT_NEAR(alphaOf("dropShadow"), 0.85, 0.01);
    EXPECT_NEAR(outlineAlpha(), 0.7, 0.01);
    EXPECT_NEAR(alphaOf("back"), 0.7, 0.01);
    // Of the layers checked in both states, this is the one that pressing changes: its alpha falls
    // from 0.85 to 0.22, while shadow and outline stay as they were under the pointer.
    EXPECT_NEAR(alphaOf("cbshad"), 0.22, 0.01);
    // Released over the button, the press becomes a click and closes the window; neither the
    // window nor the button may be used after this.
    release(centreOf(button));
    flush();
    EXPECT_FALSE(stage().popUps().hasPopUps());
}

} // namespace
