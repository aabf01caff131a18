/*
 * Follows videos in the advice and question zones from the choice of a row to the score on the
 * server. Each unbroken stretch of viewing becomes one entry of identifier and seconds, so the
 * tests move the clock by known amounts, end the stretch in different ways and compare the list
 * from scores. Others cover the selector's remembered state, the channel kept between launches,
 * and stream lists that come late or broken. Desktop tests read the media player; tablet tests use
 * choose, which adds the frame a web view needs to get its page.
 */
#include "framework/common/CommonNotifications.h"
#include "framework/controls/video/VideoSelector.h"
#include "framework/controls/video/players/MvxVideoPlayer.h"
#include "framework/lumio/model/LumioProxy.h"
#include "tests/journeys/video/VideoTest.h"

namespace controls {
namespace {

using namespace testing;
using VideoZones = VideoTest;

TEST_F(VideoZones, NoEngineStartsBeforeAVideoIsChosen)
{
    openZone("advice");
    screenshot("video-advice-idle");
    EXPECT_TRUE(sees("placeholderImage"));
    EXPECT_EQ(view<VideoSelector>()->property("placeholderSource").toString(),
              server.url("/content/tolva/video/reading-time.jpg"));
    EXPECT_TRUE(sees("infoLabel"));
    EXPECT_FALSE(sees("scriptButton"));
    // Neither engine exists yet; the poster alone fills the place until a row is tapped.
    EXPECT_FALSE(device.screen.player);
    EXPECT_FALSE(device.screen.webView);
}

TEST_F(VideoZones, EachStretchInTheMediaPlayerIsWrittenOnceUnderItsOwnVideo)
{
    useDesktop();
    openZone("advice");
    tap(FIRST_ADVICE);
    // 75.6 s is written as 75, so parts of a second are dropped. The pause ends this stretch, the
    // 30 s of pause count for nothing, and the 10 s after it form a second entry.
    advance(75600ms);
    tap("playPauseButton");
    advance(30s);
    tap("playPauseButton");
    advance(10s);
    // Choosing another video closes the open stretch under the old identifier before the new one
    // begins.
    tap(SECOND_ADVICE);
    EXPECT_EQ(playing(), "reading-not-given.mp4");
    advance(3s);
    // Changing the channel also ends a stretch, here after 3 s, and starts the video from the
    // beginning. Of the 205 s that follow, only its full 120 s are written; resuming at 3 s would
    // have given 117. Entering full screen does not split the stretch.
    tap("channelList/text=Ch2");
    advance(5s);
    tap("fullScreenButton");
    advance(200s);

    EXPECT_THAT(scores(), ElementsAre("52.1000.1200.1201 75", "52.1000.1200.1201 10", "52.1000.1200.1202 3",
                                      "52.1000.1200.1202 120"));
    EXPECT_TRUE(sees("placeholderImage"));
    // The end of the video also leaves full screen, so the display is back to a width below 518.
    EXPECT_LT(item("videoDisplay").width(), 518);
    tapAndSettle("practiceZoneViewNavigatorTab");
    // The last stretch was written when the video ended, so leaving the zone must add nothing.
    EXPECT_THAT(scores(), SizeIs(4));
}

TEST_F(VideoZones, AReplayOfAVideoWithoutAScriptOfItsOwnIsNotCountedAndThePosterFadesIn)
{
    useDesktop();
    openZone("advice");
    tap(FIRST_ADVICE);
    auto& player = *view<MvxVideoPlayer>();
    QQuickItem& poster = *view<VideoSelector>()->part<QQuickItem>("placeholderImage");
    // Stays empty until the player reports completion, so it is asserted before anything reads it.
    std::optional<device::Milliseconds> end;
    QList<std::pair<device::Milliseconds, qreal>> fade;
    QObject::connect(&player, &IVideoPlayer::complete, [&] { end = device.time.uptime(); });
    QObject::connect(&poster, &QQuickItem::opacityChanged, [&] {
        fade.append({device.time.uptime(), poster.opacity()});
    });
    advance(150s);
    ASSERT_TRUE(end);
    ASSERT_FALSE(fade.isEmpty());
    // The fade starts at the very moment of completion, with the poster fully transparent.
    EXPECT_EQ(fade.first(), std::pair(*end, 0.0));
    // Takes the first recorded step at least 250 ms after the end. An opacity near 0.5 there,
    // within 0.1, means a fade of about half a second.
    const auto halfway =
        std::find_if(fade.begin(), fade.end(), [&](const auto& step) { return step.first >= *end + 250ms; });
    // Guards the dereference on the next line in case no step came that late.
    ASSERT_NE(halfway, fade.end());
    EXPECT_NEAR(halfway->second, 0.5, 0.1);
    EXPECT_EQ(fade.last().second, 1);
    EXPECT_TRUE(sees("placeholderImage"));
    advance(60s);

    // The player's own controls lie under the poster, so the replay comes from the player itself.
    player.play();
    advance(7s);
    player.pause();
    // The video has no script of its own, so playing it again does not choose its row again.
    // Without a chosen row the 7 s have no video to be written under, and only 120 and 4 remain.
    EXPECT_EQ(view<VideoSelector>()->selectedIndex(), -1);
    tap(SECOND_ADVICE);
    advance(4s);
    tapAndSettle("practiceZoneViewNavigatorTab");
    EXPECT_THAT(scores(), ElementsAre("52.1000.1200.1201 120", "52.1000.1200.1202 4"));
}

// The name becomes part of the test's name; the button is the control whose tap ends the viewing.
struct Ending {
    const char* name;
    const char* button;
};

// The parameters are whether the platform is the desktop, whether the zone is advice rather than
// question, and the ending.
struct EndOfViewing : VideoTest, WithParamInterface<std::tuple<bool, bool, Ending>> {};

TEST_P(EndOfViewing, WritesTheStretchOnceAndLeavesNoSound)
{
    const auto [isDesktop, isAdvice, ending] = GetParam();
    if (isDesktop)
        useDesktop();
    openZone(isAdvice ? "advice" : "question");
    if (!isAdvice)
        tapAndSettle("videoExamButton");
    choose(isAdvice ? FIRST_ADVICE : "videoList/text=The reading test in brief");
    // On the tablet the 12 s are made of 5 and 7 with a tap on the web view between them, which
    // must not split the stretch. The desktop plays 12 s in one go, so both expect the same score.
    if (!isDesktop) {
        tap("webView");
        advance(5s);
        tap("webView");
    }
    advance(isDesktop ? 12s : 7s);

    tapAndSettle(ending.button);
    // A video that went on after the ending would show up here as extra seconds or a further
    // entry.
    advance(5s);
    EXPECT_THAT(scores(), ElementsAre(isAdvice ? "52.1000.1200.1201 12" : "52.1000.1100.1103 12"));
    QStringList operations;
    for (const devserver::Call& call : server.calls())
        operations.append(call.operation);
    // The slice holds the operations that came before the first score. A logout among them would
    // mean that the score was sent too late.
    EXPECT_THAT(operations.first(operations.indexOf("writeScore")), Not(Contains("logout")))
        << "the score must reach the server while the learner is signed in";
    EXPECT_EQ(playing(), "");
    // The content is read directly, because shownPage is empty for a hidden web view and would not
    // reveal a video still loaded in it.
    EXPECT_THAT(device.screen.webView ? device.screen.webView->content.toStdString() : "",
                Not(HasSubstr("mp4")));
}

// Two platforms, two zones and four endings make 16 tests.
INSTANTIATE_TEST_SUITE_P(Ways, EndOfViewing,
                         Combine(Bool(), Bool(),
                                 Values(Ending{"OtherZone", "practiceZoneViewNavigatorTab"},
                                        Ending{"OtherCourse", "courseSelector/writing/imageLoader"},
                                        Ending{"OtherTab", "helpViewNavigatorTab"},
                                        Ending{"SignOut", "homeViewNavigatorButton2"})),
                         [](const auto& info) {
                             // Joins the parts into a unique name of letters only, such as
                             // DesktopAdviceOtherZone.
                             return std::string(std::get<0>(info.param) ? "Desktop" : "Tablet") +
                                    (std::get<1>(info.param) ? "Advice" : "Question") +
                                    std::get<2>(info.param).name;
                         });

TEST_F(VideoZones, TheSelectorRemembersTheChoiceItsScriptAndWhetherAnyVideoHadOne)
{
    // Builds a course with a single advice unit whose id is the course id followed by 0. Course 1
    // thus has unit 10, and its first exercise is scored as 52.1.10.11.
    const auto course = [](const QString& id, const QString& name, const QString& items) {
        return "<course id=\"" + id + "\" class=\"" + name + "\" caption=\"" + name + "\"><unit id=\"" + id +
               "0\" class=\"advice-zone\">" + items + "</unit></course>";
    };
    server.serve(
        "menu-Academic-FullVersion.xml",
        (R"(<html><head><script id="model" type="application/xml"><menu id="52">)" +
         course("1", "reading",
                R"(<exercise id="11" caption="Free" href="video/reading-time.rss"><script>Notes</script>
                            </exercise>
                            <exercise id="12" caption="Bound" href="video/reading-not-given.rss"
                                      isDependentScript="false"><script>Steps</script></exercise>)") +
         course("2", "writing", R"(<exercise id="21" caption="Other" href="video/writing-check.rss"/>)") +
         course("3", "speaking", "") + course("4", "listening", "") + "</menu></script></head></html>")
            .toUtf8());
    useDesktop();
    openZone("advice");
    VideoSelector* const selector = view<VideoSelector>();
    // The values are, in order, the replay index, whether the script is dependent, whether any
    // list had a script, the selected index and whether the script is open.
    const auto state = [selector] {
        return std::tuple(selector->videoReplayIndex(), selector->isDependentScript(),
                          selector->isVideoListHasScript(), selector->selectedIndex(),
                          selector->property("isScriptOpen").toBool());
    };
    EXPECT_EQ(state(), std::tuple(-1, false, true, -1, false));

    // The label is outside the selector. For a dependent script the tap on it clears the selection
    // and stops the video, but the replay index stays at 1.
    tap("videoList/text=Bound");
    EXPECT_EQ(state(), std::tuple(1, true, true, 1, true));
    tap("adviceVideoLabel");
    EXPECT_EQ(state(), std::tuple(1, true, true, -1, false));
    EXPECT_EQ(playing(), "");

    tap("videoList/text=Free");
    screenshot("video-selector-script");
    // The same tap with an independent script closes only the script; row 0 stays selected and the
    // video plays on.
    tap("adviceVideoLabel");
    EXPECT_EQ(state(), std::tuple(0, false, true, 0, false));
    EXPECT_EQ(playing(), "reading-time.mp4");
    // One second past the 120 s of the video, the selection is gone while the replay index still
    // points to row 0.
    advance(121s);
    EXPECT_EQ(state(), std::tuple(0, false, true, -1, false));
    // Because this video has its own independent script, a replay selects row 0 again from the
    // replay index and reopens the script. With a row selected, the 3 s are counted.
    view<MvxVideoPlayer>()->play();
    EXPECT_EQ(state(), std::tuple(0, false, true, 0, true));
    advance(3s);
    view<MvxVideoPlayer>()->pause();
    flush();
    EXPECT_THAT(scores(), Contains("52.1.10.11 3")) << "a replay that chose its video again counts";

    tapAndSettle("courseSelector/writing/imageLoader");
    // The selector is kept across courses and only its list changes. Its state therefore carries
    // over: the new list has no script, yet the third value stays true and the replay index stays
    // 0.
    ASSERT_EQ(view<VideoSelector>(), selector);
    EXPECT_THAT(visibleTexts("videoList"), ElementsAre("Other"));
    EXPECT_EQ(state(), std::tuple(0, false, true, -1, false));
}

TEST_F(VideoZones, TheQuestionTabReturnsToItsZone)
{
    openZone("question");
    tapAndSettle("videoExamButton");
    screenshot("video-question");
    EXPECT_THAT(visibleTexts("videoList"), ElementsAre("The reading test in brief"));
    EXPECT_EQ(view<VideoSelector>()->property("placeholderSource").toString(), "")
        << "only the advice zone has a poster";
    tapAndSettle("questionZoneBackButton");

    // Leaving for another zone from the video list, not through the back button, must also bring
    // the learner back to the zone's front page.
    tapAndSettle("videoExamButton");
    tapAndSettle("adviceZoneViewNavigatorTab");
    tapAndSettle("questionZoneViewNavigatorTab");
    EXPECT_TRUE(sees("videoExamButton"));
}

TEST_F(VideoZones, TheScriptOpensAndLeadsBack)
{
    openZone("advice", "writing");
    EXPECT_FALSE(sees("infoLabel"));
    choose("videoList/text=Plan before you write");
    tapAndSettle("scriptButton");
    screenshot("video-script");
    EXPECT_EQ(proxy<lumio::LumioProxy>().selectedNode().attribute("id"), "2201");
    EXPECT_THAT(server.requests("writing-plan-script.xml"), SizeIs(1));
    // Only lines that begin with ERROR or WARN are kept, so ordinary log output does not matter.
    EXPECT_THAT(support::loggedLines().filter(QRegularExpression("^(ERROR|WARN)")), IsEmpty());
}

TEST_F(VideoZones, TheChosenChannelSurvivesARestart)
{
    // The search text spans the line break and indentation so that it matches Ch2's own address
    // and leaves Ch1 alone. The host in the page then tells which channel was used.
    editConfig("caption=\"Ch2\">\n        <streamingMedia>{contentPath}",
               "caption=\"Ch2\">\n        <streamingMedia>https://mirror.example.com");
    openZone("advice");
    tap("channelList/text=Ch2");
    launch();
    openZone("advice");
    choose(FIRST_ADVICE);
    EXPECT_THAT(shownPage(), HasSubstr("src='https://mirror.example.com/video/reading-time.mp4'"));

    // With two channels the valid indexes are 0 and 1. A stored 2 must fall back to Ch1, whose
    // address is still the server's content path.
    device.store.setValue("settings", "channelIndex", 2);
    launch();
    openZone("advice");
    choose(FIRST_ADVICE);
    EXPECT_THAT(shownPage(), HasSubstr(server.url("/content/tolva/video/reading-time.mp4").toStdString()));
}

TEST_F(VideoZones, OneChannelNeedsNoChoiceAndWithoutAnyNothingLoads)
{
    // Rebuilds a channel's block as it stands in the config, line breaks and spaces included, so
    // that editConfig can find it and replace it with nothing.
    const auto channel = [](const QString& name, const QString& caption) {
        return "<channel name=\"" + name + "\" caption=\"" + caption +
               "\">\n        <streamingMedia>{contentPath}/video/</streamingMedia>\n    </channel>";
    };
    editConfig(channel("vimeo", "Ch2"), "");
    openZone("advice");
    EXPECT_FALSE(sees("channelList"));
    choose(FIRST_ADVICE);
    EXPECT_THAT(shownPage(), HasSubstr("reading-time.mp4"));

    // This removes the remaining channel as well, so a choice has no address to play from and ends
    // in the notice.
    editConfig(channel("android-rackspace", "Ch1"), "");
    launch();
    openZone("advice");
    choose(FIRST_ADVICE);
    EXPECT_EQ(shownPage(), "");
    EXPECT_THAT(server.requests(".rss"), SizeIs(1));
    EXPECT_EQ(textOf("videoNotice"), "This video cannot be played at the moment.");
}

TEST_F(VideoZones, ALateStreamListStartsNothing)
{
    useDesktop();
    openZone("advice");
    // The first list is held until the second video is chosen. When it arrives late it must not
    // replace the video now playing.
    server.hold("reading-time.rss");
    tap(FIRST_ADVICE);
    tap(SECOND_ADVICE);
    server.restore("reading-time.rss");
    settle();
    EXPECT_EQ(playing(), "reading-not-given.mp4");

    // This time the learner leaves the zone while the list is held, so the late answer must not
    // bring a player back.
    server.hold("reading-time.rss");
    tap(FIRST_ADVICE);
    tapAndSettle("practiceZoneViewNavigatorTab");
    server.restore("reading-time.rss");
    settle();
    EXPECT_FALSE(device.screen.player);
}

TEST_F(VideoZones, ABadStreamListBlanksThePreviousVideoAndCanBeTriedAgain)
{
    openZone("advice");
    // The three replies are a missing file, XML that does not parse, and valid XML with no stream
    // in it. All must end in the same way.
    for (const devserver::Reply& reply :
         {devserver::Reply{.status = 404}, {.body = "<rss"}, {.body = "<rss/>"}}) {
        // Each round first plays a good video, so that there is a page to blank when the bad list
        // arrives.
        choose(FIRST_ADVICE);
        server.replyWith("reading-not-given.rss", reply);
        choose(SECOND_ADVICE);
        EXPECT_EQ(shownPage(), "");
        EXPECT_FALSE(device.screen.webView->content.contains("mp4"));
        EXPECT_EQ(textOf("videoNotice"), "This video cannot be played at the moment.");
    }
    server.restore("reading-not-given.rss");
    // A failure is not remembered: the same row works as soon as its list can be read.
    choose(SECOND_ADVICE);
    EXPECT_THAT(shownPage(), HasSubstr("reading-not-given.mp4"));
}

TEST_F(VideoZones, NoWebViewCoversADialog)
{
    openZone("advice");
    choose(FIRST_ADVICE);
    // Two notifications put up two dialogs. Closing the first must not bring the web view back, so
    // it is checked again while the second is open and expected only after both are closed.
    for (int count = 0; count < 2; ++count)
        send({common::CommonNotifications::INVALID_LOGIN, nullptr});
    settle();
    EXPECT_THAT(device.screen.webView->scripts, Not(IsEmpty()));
    for (int count = 0; count < 2; ++count) {
        EXPECT_EQ(shownPage(), "");
        tapAndSettle("errorView/closeButton");
    }
    EXPECT_THAT(shownPage(), HasSubstr("reading-time.mp4"));
}

TEST_F(VideoZones, EverySampleVideoIsServedOnEveryChannel)
{
    useIPad();
    signIn();
    for (const QString course : {"reading", "writing", "speaking", "listening"}) {
        tapAndSettle(course + "CourseButton");
        for (const QString button : {"questionZoneViewNavigatorTab", "adviceZoneViewNavigatorTab"}) {
            tapAndSettle(button);
            // The video list of the question zone lies behind this button, while the advice zone
            // shows its list at once.
            if (sees("videoExamButton"))
                tapAndSettle("videoExamButton");
            for (const QQuickItem* row : findAll("videoList/row")) {
                tap(*row);
                // Ending on Ch1 makes the first choice for the next row a real change of channel.
                for (const QString channel : {"Ch2", "Ch1"}) {
                    choose("channelList/text=" + channel);
                    const QString page = QString::fromStdString(shownPage());
                    // Cuts the address out of the page: the text after source src=' up to the next
                    // quote. Fetching it proves that the file exists on that channel, which the
                    // page alone does not show.
                    device.http->get(QUrl(page.section("source src='", 1).section('\'', 0, 0)), &stage(),
                                     [](const net::Response& response) { EXPECT_TRUE(response.ok()); });
                }
            }
        }
        screenshot("video-advice-ipad");
        tapAndSettle("homeViewNavigatorButton1");
    }
    EXPECT_THAT(support::loggedLines().filter(QRegularExpression("^(ERROR|WARN)")), IsEmpty());
}

} // namespace
} // namespace controls
