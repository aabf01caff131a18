/*
 * Walks a signed-in learner through the candidates screen on desktop, Android tablet and iPad,
 * watching a strip of opening screens slide while the labels, list and video follow. The platform
 * is picked first, because openCandidates signs in and opens the tab straight away. Tests look at
 * a slide halfway with advance and at rest with settle, since several expectations differ between
 * those moments. What plays is read from the media player through playing on the desktop and from
 * the web view through shownPage on tablets.
 */
#include "tests/journeys/video/VideoTest.h"

namespace controls {
namespace {

using namespace testing;

struct Candidates : VideoTest {
    QString title() const { return textOf("candidatesVideoTitleLabel"); }
    // The strip's x within its parent. It falls by one screen pitch for each step to the next
    // video.
    double stripLeft() const { return item("openingScreenGroup").x(); }
};

TEST_F(Candidates, OnTheDesktopASlideStopsTheVideoAndNothingIsScored)
{
    useDesktop();
    openCandidates();
    screenshot("video-candidates-desktop");
    EXPECT_EQ(textOf("candidatesCaptionLabel"), "Candidate videos");
    EXPECT_TRUE(sees("number1Red"));
    EXPECT_TRUE(sees("videoList/videoThumb7"));
    EXPECT_TRUE(sees("videoList/number7"));
    // The screens are 640 wide and the first is centred, so 192 is 1024 / 2 - 320. One step is
    // 1024 / 2 + 320 = 832, which gives the 192 - 832 = -640 expected after the slide.
    EXPECT_EQ(stripLeft(), 192);
    EXPECT_FALSE(item("previousVideoButton").isEnabled());

    tap("nextVideoButton");
    // 200 ms falls inside the slide, so position and opacity must lie strictly between their end
    // values. Settling here would skip the state being checked.
    advance(200ms);
    EXPECT_THAT(stripLeft(), AllOf(Lt(192), Gt(-640)));
    EXPECT_FALSE(sees("videoPlayButton"));
    EXPECT_EQ(title(), "Amara: a little every day") << "the labels change as the slide ends";
    EXPECT_THAT(item("openingScreen2").opacity(), AllOf(Gt(0), Lt(1)));
    settle();
    EXPECT_EQ(stripLeft(), -640);
    EXPECT_EQ(title(), "Jun: beating the clock");
    EXPECT_EQ(item("openingScreen1").opacity(), 0);
    EXPECT_EQ(item("openingScreen2").opacity(), 1);
    EXPECT_TRUE(sees("number2red"));
    EXPECT_FALSE(sees("number1Red"));
    tap("text=Play “Jun: beating the clock”");
    EXPECT_EQ(playing(), "candidate-jun.mp4");
    advance(10s);

    // A choice from the list jumps from the second video to the seventh and last, so there is no
    // next one. Going back then stops the video and shows the sixth.
    tap("videoList/text=Lin: the day of the test");
    EXPECT_EQ(playing(), "candidate-lin.mp4");
    EXPECT_FALSE(item("nextVideoButton").isEnabled());
    tapAndSettle("previousVideoButton");
    EXPECT_EQ(playing(), "");
    EXPECT_EQ(title(), "Mateo: words in pairs");

    // The screen in view stays centred and 640 wide: 1280 / 2 = 640, then 900 / 2 = 450.
    resize(1280, 800);
    EXPECT_EQ(centreOf(item("openingScreen6")).x(), 640);
    resize(900, 768);
    EXPECT_EQ(item("openingScreen6").width(), 640);
    EXPECT_EQ(centreOf(item("openingScreen6")).x(), 450);
    EXPECT_TRUE(sees("candidatesCaptionLabel"));
    EXPECT_TRUE(sees("tipsGraphic"));
    screenshot("video-candidates-desktop-narrow");
    tapAndSettle("homeViewNavigatorTab");
    EXPECT_THAT(scores(), IsEmpty());
}

TEST_F(Candidates, OnAndroidTheWebViewShowsOnlyAfterAChoice)
{
    openCandidates();
    screenshot("video-candidates-android");
    EXPECT_FALSE(sees("candidatesCaptionLabel"));
    // There is no web view before the first choice, so the later lines may dereference it only
    // after choose has run.
    EXPECT_FALSE(device.screen.webView);
    choose("videoPlayButton");
    EXPECT_THAT(shownPage(), HasSubstr("candidate-amara.mp4"));

    // shownPage is empty for any hidden web view, even one whose page still plays. The load count
    // must therefore rise as well, and it is read before the tap to have something to compare
    // with.
    const int loads = device.screen.webView->loads;
    tap("nextVideoButton");
    EXPECT_EQ(shownPage(), "");
    EXPECT_GT(device.screen.webView->loads, loads) << "the hidden video must stop";
    EXPECT_FALSE(item("nextVideoButton").isEnabled());
    EXPECT_EQ(title(), "Amara: a little every day");
    settle();
    EXPECT_EQ(title(), "Jun: beating the clock");
    choose("videoPlayButton");
    EXPECT_THAT(shownPage(), HasSubstr("candidate-jun.mp4"));

    tapAndSettle("videoListExpandButton");
    screenshot("video-candidates-list");
    EXPECT_EQ(shownPage(), "");
    // The title label lies outside the list, so tapping it closes the list without choosing a
    // video, and the play button is back.
    tapAndSettle("candidatesVideoTitleLabel");
    EXPECT_FALSE(sees("videoList"));
    EXPECT_TRUE(sees("videoPlayButton"));

    tapAndSettle("videoListExpandButton");
    tapAndSettle("videoList/text=Omar: less, but better");
    EXPECT_FALSE(sees("videoList"));
    EXPECT_THAT(shownPage(), HasSubstr("candidate-omar.mp4"));
    EXPECT_EQ(title(), "Omar: less, but better");

    tap("webView");
    advance(10s);
    tapAndSettle("homeViewNavigatorTab");
    EXPECT_THAT(scores(), IsEmpty());
}

TEST_F(Candidates, OnATabletTheScreensKeepTheirSizeAndTheirPlaceAfterAResize)
{
    openCandidates();
    tapAndSettle("nextVideoButton");
    tapAndSettle("nextVideoButton");
    for (const int width : {800, 1280, 1024}) {
        resize(width, 800);
        EXPECT_EQ(item("openingScreen3").width(), 640) << width;
        // The first bracket centres a screen, the second is the pitch, taken twice for the third
        // screen. At 800 wide that is 80 - 2 * 720 = -1360, at 1280 it is 320 - 2 * 960 = -1600.
        EXPECT_EQ(stripLeft(), (width / 2 - 320) - 2 * (width / 2 + 320)) << width;
    }
    resize(800, 800);
    screenshot("video-candidates-android-narrow");
}

TEST_F(Candidates, TheListOfAllVideosLeavesTheChannelButtonsFree)
{
    for (const char* version : {"AND 13,0,0,0", "IOS 16,0,0,0"}) {
        for (const QSize size : {QSize(1024, 768), QSize(1280, 800)}) {
            SCOPED_TRACE(QString("%1 %2").arg(version).arg(size.width()).toStdString());
            device.runtime.version = version;
            launch();
            resize(size.width(), size.height());
            openCandidates();
            tapAndSettle("videoListExpandButton");
            const QQuickItem& panel = item("videoListGroup");
            const QQuickItem& channels = item("channelList");
            // Each bounding rectangle is in its own item's coordinates, so both are mapped to the
            // scene before they are compared.
            EXPECT_FALSE(panel.mapRectToScene(panel.boundingRect())
                             .intersects(channels.mapRectToScene(channels.boundingRect())));
            EXPECT_TRUE(sees("videoList/text=Omar: less, but better"));
        }
    }
}

TEST_F(Candidates, OnTheIPadTheVideoInViewLoadsByItself)
{
    useIPad();
    // Holding the stream list keeps the first video in its loading state, in which the opening
    // screens are hidden.
    server.hold("candidate-amara.rss");
    openCandidates();
    EXPECT_FALSE(sees("openingScreenGroup"));
    server.restore("candidate-amara.rss");
    settle();
    EXPECT_THAT(shownPage(), AllOf(HasSubstr("candidate-amara.mp4"), HasSubstr("candidate-amara.jpg")));

    tapAndSettle("nextVideoButton");
    EXPECT_THAT(shownPage(), AllOf(HasSubstr("candidate-jun.mp4"), HasSubstr("candidate-jun.jpg")));
    EXPECT_FALSE(sees("busyIndicator"));

    tapAndSettle("videoListExpandButton");
    EXPECT_EQ(shownPage(), "");
    tapAndSettle("videoList/text=Omar: less, but better");
    EXPECT_THAT(shownPage(), HasSubstr("candidate-omar.mp4"));
    tapAndSettle("videoListExpandButton");
    // Omar's is the fourth screen. It was chosen from the list, not by sliding, yet the strip must
    // stand there: 1024 / 2 = 512.
    EXPECT_EQ(centreOf(item("openingScreen4")).x(), 512);
    tapAndSettle("candidatesVideoTitleLabel");

    // With Priya's list held, the slide can finish before the video is ready, so the busy
    // indicator takes over from the opening screens.
    server.hold("candidate-priya.rss");
    tap("nextVideoButton");
    advance(100ms);
    EXPECT_TRUE(sees("openingScreenGroup"));
    EXPECT_EQ(title(), "Priya: the Friday list") << "an iPad chooses the next video as the slide starts";
    settle();
    EXPECT_TRUE(sees("busyIndicator"));
    EXPECT_FALSE(sees("openingScreenGroup"));
    server.restore("candidate-priya.rss");
    // A failed list must end the waiting too: the indicator goes and a notice appears.
    server.replyWith("candidate-mateo.rss", {.status = 404});
    tapAndSettle("nextVideoButton");
    EXPECT_FALSE(sees("busyIndicator"));
    EXPECT_TRUE(sees("videoNotice"));
}

TEST_F(Candidates, OnlyDirectLinksAreListedAndEachVisitFetchesThem)
{
    useDesktop();
    // One link is a direct child and one sits inside a group; only the direct one becomes a row.
    // Its enabledFlag of 9 leaves that row disabled.
    server.serve("links.xml",
                 R"(<any><link href="a.rss" enabledFlag="9"/><group><link href="b.rss"/></group></any>)");
    openCandidates();
    ASSERT_THAT(findAll("videoList/row"), SizeIs(1));
    EXPECT_FALSE(item("videoList/row").isEnabled());
    EXPECT_FALSE(item("nextVideoButton").isEnabled());

    server.restore("links.xml");
    tapAndSettle("homeViewNavigatorTab");
    tapAndSettle("candidatesViewNavigatorTab");
    EXPECT_THAT(findAll("videoList/row"), SizeIs(7));

    QStringList fetched;
    // Every document load passes through the same call, so the file names are collected and
    // links.xml is counted: once for each of the two visits.
    for (const devserver::Call& call : server.calls("xhtmlLoad"))
        fetched.append(call.argument(0)["filename"].toString());
    EXPECT_EQ(fetched.count("links.xml"), 2);
}

} // namespace
} // namespace controls
