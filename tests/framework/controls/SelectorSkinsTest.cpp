/*
 * Checks how the skins of a video selector and of channel rows follow their controls' data and
 * state. The selector is given collections parsed from XML, and its rows, borders and videoChosen
 * signals are read after a flush or a frame, because the skin catches up only then. The channel
 * rows are taken through tap, selection and disabling by way of their common base, after which
 * their opacities are compared.
 */
#include "app/tolva/view/candidates/ui/CandidatesChannelListRenderer.h"
#include "app/tolva/view/zone/ui/ChannelListRenderer.h"
#include "framework/controls/video/VideoSelector.h"
#include "framework/lumio/vo/Href.h"
#include "platform/xml/Parser.h"
#include "tests/support/StageTest.h"

#include <QSignalSpy>

namespace controls {
namespace {

using namespace testing;

using SelectorSkins = support::StageTest;

TEST_F(SelectorSkins, ARowTakesItsPictureFromTheRootPathAndItsBorderFromTheSelectionItFinds)
{
    auto* selector = new VideoSelector;
    selector->setSize({640, 600});
    selector->href = std::make_shared<lumio::Href>("", "menu.xml", "http://127.0.0.1:1/content");
    show(selector);
    selector->setVideoCollection(
        xml::parse("<m><exercise href='a.rss' thumbnail='v/a.jpg'/><exercise href='b.rss'/></m>")
            .elements("exercise"));
    flush();
    QStringList thumbnails;
    for (const QVariant& row : selector->videos())
        thumbnails.append(row.toMap()["thumbnail"].toString());
    // The address is the root path, a slash and the attribute. The second exercise has no
    // thumbnail, so its address ends at the slash.
    EXPECT_THAT(thumbnails, ElementsAre("http://127.0.0.1:1/content/v/a.jpg", "http://127.0.0.1:1/content/"));

    tap(*findAll("videoList/videoLabel").first());
    EXPECT_EQ(selector->selectedIndex(), 0);
    EXPECT_THAT(findAll("videoList/imageBorder"), IsEmpty()) << "the rows were given their videos unchosen";

    // With autoPlay set before the collection arrives, one row of the new list has its border
    // without any tap.
    selector->setProperty("autoPlay", true);
    selector->setVideoCollection(
        xml::parse("<m><exercise href='c.rss'/><exercise href='d.rss'/></m>").elements("exercise"));
    flush();
    EXPECT_THAT(findAll("videoList/imageBorder"), SizeIs(1));
}

TEST_F(SelectorSkins, TheTabletSkinHandsTheSelectionOverAgainOnTheFrameAfterEachNewCollection)
{
    auto* selector = new VideoSelector;
    selector->setSize({640, 600});
    selector->href = std::make_shared<lumio::Href>("", "menu.xml", "http://127.0.0.1:1/content");
    const QSignalSpy chosen(selector, &VideoSelector::videoChosen);
    show(selector);
    ASSERT_FALSE(selector->skin()->property("showsPoster").toBool()) << "the skin of the tablets but Android";
    advance(device::Scheduler::FRAME);
    EXPECT_EQ(chosen.size(), 0) << "with nothing selected nothing is chosen";

    // Each video also gets a script, such as "c.rss.xml" for "c.rss", so a later answer that there
    // is no script comes from the missing selection and not from the data.
    const auto videos = [](const char* files) {
        QString items;
        for (const QString& file : QString(files).split(' '))
            items += "<exercise href='" + file + "' scriptHref='" + file + ".xml'/>";
        return xml::parse("<m>" + items + "</m>").elements("exercise");
    };
    const xml::NodeList first = videos("a.rss b.rss");
    selector->setVideoCollection(first);
    // loadVideo accounts for the first signal and the frame after it for the second, which chooses
    // index 1 again.
    selector->loadVideo(1);
    advance(device::Scheduler::FRAME);
    EXPECT_EQ(chosen.size(), 2) << "the new collection's selection, chosen again";
    EXPECT_EQ(selector->videoReplayIndex(), 1);

    for (int round = 0; round < 3; ++round) {
        // The very same node list is handed over, so the selection is kept and not announced
        // again. Three rounds would show up a repeat on any of the frames.
        selector->setVideoCollection(first);
        advance(device::Scheduler::FRAME);
    }
    EXPECT_EQ(chosen.size(), 2) << "the same collection is no new one";

    selector->setVideoCollection(videos("c.rss"));
    EXPECT_EQ(selector->videoReplayIndex(), 1) << "until the next frame";
    advance(device::Scheduler::FRAME);
    EXPECT_EQ(chosen.size(), 2) << "the new collection comes with no selection";
    EXPECT_EQ(selector->videoReplayIndex(), -1);
    EXPECT_FALSE(selector->hasScript());
    // A further second makes sure that the hand-over is not repeated on later frames.
    advance(std::chrono::seconds(1));
    EXPECT_EQ(chosen.size(), 2) << "once";
}

TEST_F(SelectorSkins, AChannelRowStaysChosenAndOnlyAZonesStaysOpaqueWhenDisabledAndChosen)
{
    auto& zone = show(new tolva::ChannelListRenderer);
    auto& candidates = show(new tolva::CandidatesChannelListRenderer);
    for (ui::ButtonBarButton* row : std::initializer_list<ui::ButtonBarButton*>{&zone, &candidates}) {
        row->setLabel("Ch1");
        const QSignalSpy clicks(row, &ui::ButtonBarButton::clicked);
        row->tap();
        row->setProperty("selected", true);
        // The row is selected by now, so this tap must neither raise a second click nor unselect
        // it.
        row->tap();
        EXPECT_EQ(clicks.size(), 1);
        EXPECT_EQ(row->skinState(), "upAndSelected");
        EXPECT_EQ(row->skin()->findChild<QQuickItem*>("labelDisplay")->property("text"), "Ch1");
        row->setEnabled(false);
        EXPECT_EQ(row->skinState(), "disabledAndSelected");
    }
    EXPECT_EQ(zone.skin()->opacity(), 1);
    EXPECT_EQ(candidates.skin()->opacity(), 0.5);
    // Once it is no longer chosen, the disabled zone row fades to 0.5 like the other one.
    zone.setProperty("selected", false);
    EXPECT_EQ(zone.skin()->opacity(), 0.5);
    EXPECT_TRUE(zone.skin()->findChild<QQuickItem*>("fill"));
    EXPECT_TRUE(zone.skin()->findChild<QQuickItem*>("dropShadowFilter"));
}

} // namespace
} // namespace controls
