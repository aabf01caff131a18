/*
 * Shows single controls of the shell on an empty stage and checks their drawing, states and
 * signals apart from the application. Most checks build a control from a line of QML, then measure
 * a screenshot or read its named parts. Tests that show several controls in turn delete each one
 * before the next, so that names and pixels do not mix.
 */
#include "app/tolva/view/title/InforButton.h"
#include "platform/ui/ViewNavigator.h"
#include "tests/support/Paths.h"
#include "tests/support/StageTest.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleHints>

namespace {

using ShellControls = support::StageTest;

/// The bounds of what is drawn over the white page within `area`.
QRect drawnBounds(const QImage& image, const QRect& area)
{
    // Starts as a null rectangle and grows by one pixel at a time. If nothing is drawn it stays
    // null with a width and height of 0, which fails the callers' size checks.
    QRect drawn;
    // The bounds are inclusive because bottom() and right() of a QRect name the last pixel, not
    // the one after it.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) != Qt::white)
                drawn |= QRect(x, y, 1, 1);
        }
    }
    return drawn;
}

TEST_F(ShellControls, EachDrawingScalesToTheSizeThatItIsGiven)
{
    for (const auto& [file, box] : {std::pair{"speakingarrow", QSizeF(12.728, 25.4561)},
                                    {"speakingIcon", QSizeF(44.625, 39.7949)},
                                    {"Restart", QSizeF(27.5811, 30.2456)}}) {
        SCOPED_TRACE(file);
        // The fourfold size shows that the drawing grows with its box: speakingarrow is then about
        // 51 by 102, which still fits the page of 200.
        for (const qreal scale : {1.0, 4.0}) {
            QQuickItem& picture =
                showQml(QString("Rectangle { width: 200; height: 200; color: 'white'; Picture {"
                                "x: 10; y: 10; width: %1; height: %2; path: 'assets/%3.svg' } }")
                            .arg(box.width() * scale)
                            .arg(box.height() * scale)
                            .arg(file));
            const QRect drawn = drawnBounds(screenshot("graphic"), QRect(0, 0, 200, 200));
            // A drawing may leave a margin in its box but must fill 70 percent of each side; at
            // scale 4 speakingarrow has to be at least 35.6 wide. One that kept its original size
            // would fail.
            EXPECT_GE(drawn.width(), 0.7 * box.width() * scale);
            EXPECT_GE(drawn.height(), 0.7 * box.height() * scale);
            // The box is rounded up, since a width of 12.728 touches a thirteenth pixel.
            EXPECT_TRUE(QRect(10, 10, std::ceil(box.width() * scale), std::ceil(box.height() * scale))
                            .contains(drawn));
            delete &picture;
        }
    }
}

/// The application's own artwork on a practice button keeps no copy of its pixels, and looks exactly as the
/// same file drawn as a picture from anywhere else.
TEST_F(ShellControls, APracticeButtonDrawsItsOwnArtworkAsAnyOtherPicture)
{
    const QString file = "tolva/home/assets/freePractice.svg";
    QQuickItem& page =
        showQml(QString("Rectangle { width: 620; height: 200; color: 'white'\n"
                        "  ExamPracticeButton { width: 300; height: 196; text: 'Own'\n"
                        "                       thumbnailSource: 'qrc:/qt/qml/Bandwise/Skins/%1' }\n"
                        "  ExamPracticeButton { x: 310; width: 300; height: 196; text: 'Other'\n"
                        "                       thumbnailSource: '%2' } }")
                    .arg(file, QUrl::fromLocalFile(support::sourcePath("src/skins/" + file)).toString()));
    const QImage shot = screenshot("practice-button-artwork");
    // Only the top 140 of the 196 rows are compared, which leaves out the captions "Own" and
    // "Other" below. The second crop starts at 310, where the second button stands.
    const QImage own = shot.copy(0, 0, 300, 140);
    EXPECT_EQ(own, shot.copy(310, 0, 300, 140));
    // Two empty areas would also be equal, so the colours are counted at every fourth pixel; more
    // than ten means that a picture is there.
    QSet<QRgb> colours;
    for (int y = 0; y < own.height(); y += 4) {
        for (int x = 0; x < own.width(); x += 4)
            colours.insert(own.pixel(x, y));
    }
    EXPECT_GT(colours.size(), 10) << "the artwork is drawn";
    delete &page;
}

/// The question zone's look reads the picture as an icon's key; only two keys have an icon.
TEST_F(ShellControls, AQuestionZoneButtonShowsOnlyTheSearchAndWatchIconsAndLeavesRoomForNoOther)
{
    // The object name serves as label, as icon key and as the name by which the test finds the
    // button. The height follows the skin, so a button without an icon can shrink.
    showQml("Row {\n"
            "  component Key: ExamPracticeButton { id: key; width: 150; implicitHeight: "
            "background.implicitHeight\n"
            "                  text: objectName; thumbnailSource: objectName\n"
            "                  background: QuestionZoneButtonSkin { host: key } }\n"
            "  Key { objectName: 'search' } Key { objectName: 'download' } Key { objectName: 'watch' }\n"
            "  Key { objectName: 'other' } }");
    screenshot("question-zone-buttons");
    for (const auto& [key, shown] :
         {std::pair{"search", true}, {"download", false}, {"watch", true}, {"other", false}}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(sees(QString(key) + "/iconDisplay"), shown);
        // Compares two truths: over 100 high with an icon, and 100 or less without one.
        EXPECT_EQ(item(key).height() > 100, shown) << "a hidden icon takes no room";
        EXPECT_TRUE(sees(QString(key) + "/labelDisplay"));
    }
}

/// The picture button's own look follows the button's four states; disabled, it takes no click.
TEST_F(ShellControls, APictureButtonsLookFollowsItsStates)
{
    // A tablet that shows what lies under a mouse.
    QStyleHints& hints = *QGuiApplication::styleHints();
    // Style hints belong to the whole application, so the old value is kept and the guard puts it
    // back even when an assertion leaves the test early.
    const bool hoverLooks = hints.useHoverEffects();
    hints.setUseHoverEffects(true);
    const auto restore = qScopeGuard([&] { hints.setUseHoverEffects(hoverLooks); });
    pointer = Pointer::Mouse;
    auto& button = static_cast<QQuickItem&>(showQml(
        "ExamPracticeButton { objectName: 'test'; x: 100; y: 100; width: 240; height: 196; text: 'Try' }"));
    const auto* look = button.property("background").value<QQuickItem*>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->state(), "up");
    // Looks for the parts whether or not they are visible, as no icon was given to this button.
    for (const char* part : {"labelDisplay", "iconDisplay", "dropShadowFilterLeft", "dropShadowFilterRight"})
        EXPECT_FALSE(findAll(QString("test/") + part).isEmpty()) << part;
    moveTo(centreOf(button));
    EXPECT_EQ(look->state(), "over");
    press(centreOf(button));
    EXPECT_EQ(look->state(), "down");
    release(centreOf(button));

    // Set up after the release above, so the click from that press is not counted.
    const QSignalSpy clicks(&button, SIGNAL(clicked()));
    button.setEnabled(false);
    EXPECT_EQ(look->state(), "disabled");
    tap(button);
    EXPECT_TRUE(clicks.isEmpty());
}

TEST_F(ShellControls, TheChineseVideoTipShowsItsTextWholeInTheSameCallout)
{
    QQuickItem& tip =
        showQml("VideoChineseTip { x: 20; y: 20; text: '点击这里选择另一段视频，或者听一听考官的话。' }");
    // The callout has a fixed size, so a longer text has to fit inside it and cannot stretch it.
    EXPECT_EQ(tip.size(), QSizeF(159, 65));
    screenshot("video-tip-zh");
    // The area passed is the callout's own place in the scene, not the window, so text that spills
    // over its edge fails.
    expectReadableTexts(tip, QRectF(tip.mapToScene({}), tip.size()));
}

TEST_F(ShellControls, BothRateButtonsShowTheirLabelBesideTheStarAndLookAlikeInEveryState)
{
    for (const char* skin : {"ShortRateButtonSkin", "LongRateButtonSkin"}) {
        SCOPED_TRACE(skin);
        auto& button = static_cast<QQuickItem&>(
            showQml(QString("%1 { objectName: 'rateButton'; text: 'Rate us' }").arg(skin)));
        EXPECT_EQ(textOf("rateButton/labelDisplay"), "Rate us");
        EXPECT_TRUE(sees("rateButton/banner") && sees("rateButton/star") &&
                    sees("rateButton/exclamationMark"));
        const QSignalSpy clicks(&button, SIGNAL(clicked()));
        button.setProperty("enabled", false);
        // Disabling must not fade the button. It is enabled again before the tap, which then has
        // to give exactly one click.
        EXPECT_EQ(button.opacity(), 1) << "disabled looks as up";
        button.setProperty("enabled", true);
        tap(button);
        EXPECT_EQ(clicks.size(), 1);
        delete &button;
    }
}

TEST_F(ShellControls, TheHeadBarScalesToTheSizeThatItIsGiven)
{
    for (const qreal scale : {0.5, 1.0}) {
        QQuickItem& shown = showQml(
            QString("Rectangle { width: 440; height: 100; color: 'white'; HeadBar { x: 5; y: 5; width: %1;"
                    "height: %2 } }")
                .arg(429.6 * scale)
                .arg(74.6665 * scale));
        const QRect drawn = drawnBounds(screenshot("head-bar"), QRect(0, 0, 440, 100));
        // Two pixels of leeway cover the fractional sizes: at half scale the bar is 214.8 by about
        // 37.3.
        EXPECT_NEAR(drawn.width(), 429.6 * scale, 2);
        EXPECT_NEAR(drawn.height(), 74.6665 * scale, 2);
        delete &shown;
    }
}

TEST_F(ShellControls, AnInformationButtonShowsItsFlowAndAnnouncesOnlyANewOne)
{
    auto& button =
        static_cast<tolva::InforButton&>(showQml("InforButton { objectName: 'info'; width: 320 }"));
    const QSignalSpy changes(&button, &tolva::InforButton::richTextFlowChanged);
    const QSignalSpy clicks(&button, &tolva::InforButton::clicked);
    button.setRichTextFlow(R"(<p>Skim <span fontWeight="bold">first</span>, then read.</p>)");
    // Lets the new flow reach the text display before its plain text is read; the markup has to be
    // gone from it.
    flush();
    EXPECT_EQ(item("info/textDisplay").property("plainText").toString(), "Skim first, then read.");
    // Setting the flow it already has must not signal a change, so the count stays at the one from
    // the first call.
    button.setRichTextFlow(button.richTextFlow());
    EXPECT_EQ(changes.size(), 1);
    tap(button);
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(ShellControls, TheSaveChangesButtonDarkensUnderThePointerAndMoreWhenPressed)
{
    pointer = Pointer::Mouse;
    QQuickItem& button =
        showQml("SaveChangesButtonSkin { objectName: 'save'; x: 200; y: 200; text: 'Save changes' }");
    EXPECT_EQ(textOf("save/labelDisplay"), "Save changes");
    EXPECT_TRUE(sees("save/iconDisplay"));
    // A point near the left edge at half height, away from the label. It is worked out once, so
    // all three shots sample the same pixel.
    const QPoint fill = button.mapToScene({8, button.height() / 2}).toPoint();
    int shot = 0;
    // Takes a new screenshot on each call and numbers it, so the pictures of the three states do
    // not overwrite one another.
    const auto shade = [&] {
        return screenshot(QString("save-changes-%1").arg(++shot)).pixelColor(fill).lightness();
    };

    const int up = shade();
    moveTo(centreOf(button));
    const int over = shade();
    EXPECT_TRUE(button.property("hovered").toBool());
    press(centreOf(button));
    const int down = shade();
    release(centreOf(button));
    EXPECT_GT(up, over);
    EXPECT_GT(over, down);
    button.setEnabled(false);
    EXPECT_EQ(button.opacity(), 0.5);
}

TEST_F(ShellControls, AnActionBarTakesTheButtonSpacingOfItsNavigatorUnlessItIsZero)
{
    // An invalid value means that the style is not set at all. Unset and 0 both give the default
    // gap of 16, while 30 is taken as it is.
    for (const auto& [spacing, gap] :
         {std::pair{QVariant(), 16.0}, {QVariant(0), 16.0}, {QVariant(30), 30.0}}) {
        auto* navigator = new ui::ViewNavigator;
        if (spacing.isValid())
            navigator->setStyle("buttonSpacing", spacing);
        auto* back = new QQuickItem;
        back->setParent(navigator); // Goes with the navigator, which only places it.
        back->setProperty("implicitWidth", 80);
        back->setProperty("implicitHeight", 40);
        navigator->setProperty("navigationContent", QVariant::fromValue(back));
        navigator->setSize({600, 400});
        show(navigator);
        const QQuickItem* title = navigator->part("titleGroup");
        ASSERT_NE(title, nullptr);
        // Brings the back item's position into the coordinates of the title's parent and adds its
        // width, which gives its right edge. With that edge at 96 and the title at 112, the gap is
        // 16.
        EXPECT_EQ(title->x() - (back->mapToItem(title->parentItem(), {}).x() + back->width()), gap)
            << spacing.toString().toStdString();
        delete navigator;
    }
}

} // namespace
