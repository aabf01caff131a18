/*
 * Plays videos placed inside exercises: a single video element, one whose items form a selector,
 * and a movie view. Most tests swap their own markup in for the sample document and then open it
 * through the same menu path as a learner, so sign-in, zone and group are passed each time. They
 * check which engine gets the source, how audio and video silence each other, and what stops when
 * a script closes or the learner leaves.
 */
#include "framework/controls/video/VideoSelector.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/view/anmplayer/AnmPlayerView.h"
#include "framework/textLayout/components/AudioPlayer.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/Stage.h"
#include "tests/journeys/video/VideoTest.h"

#include <QQmlComponent>

namespace controls {
namespace {

using namespace testing;

struct ExerciseVideo : VideoTest {
    void openWith(const QByteArray& markup)
    {
        // The wrapped document is never empty, so openVideoExercise serves it in place of the
        // sample's own exercise.
        openVideoExercise(R"(<html><head><link rel="stylesheet" href="../css/exercises.css"/></head>
            <body><section id="body"><p>)" +
                          markup + "</p></section></body></html>");
    }

    void openMovie(const QByteArray& parameters)
    {
        // A model script naming a view, with an empty body, opens a movie instead of a text
        // exercise. The parameters may be empty, which leaves a view without a source.
        openVideoExercise(R"(<html><head><script id="model" type="application/xml">
            <view><name>com.quillonworks.lumio.view.anmplayer.AnmPlayerView</name>)" +
                          parameters + "</view></script></head><body/></html>");
    }

    static constexpr char AUDIO[] = R"(<audio id="sound" src="../media/campus-map.mp3" controls="compact"/>)";
    bool isAudioPlaying() const
    {
        // The property holds the status as an integer, so the enumerator is converted before the
        // comparison.
        return item("sound").property("soundStatus").toInt() ==
               int(textLayout::AudioPlayer::SoundStatus::Playing);
    }
};

TEST_F(ExerciseVideo, WaitsForTheLearnerAndStopsOnLeaving)
{
    openVideoExercise();
    screenshot("video-exercise");
    EXPECT_EQ(item("welcome").size(), QSizeF(480, 270));
    EXPECT_EQ(playing(), "");
    // The video does not start on opening; the tap on its label is what starts it.
    tap("loadingLabel");
    EXPECT_EQ(playing(), "library-welcome.mp4");
    advance(10s);

    signOut();
    EXPECT_FALSE(device.screen.player);
    EXPECT_THAT(scores(), IsEmpty());
}

TEST_F(ExerciseVideo, SilencesTheExercisesAudioAndStaysPausedAtItsEnd)
{
    // The attribute is written in capitals on purpose of the check below: TRUE must disable the
    // full screen button just as lower case would.
    openWith(QByteArray(AUDIO) + R"(<video src="a.mp4" autoPlay="no" fullScreenDisabled="TRUE"/>)");
    tapAndSettle("sound");
    ASSERT_TRUE(isAudioPlaying());
    tap("playPauseButton");
    EXPECT_FALSE(isAudioPlaying());
    EXPECT_FALSE(item("fullScreenButton").isEnabled());

    // 130 s runs past the end of the video. It then stays silent until the button is tapped, and
    // the same file plays again.
    advance(130s);
    EXPECT_EQ(playing(), "");
    tap("playPauseButton");
    EXPECT_EQ(playing(), "a.mp4");
}

TEST_F(ExerciseVideo, TheSourceChoosesThePlayer)
{
    const QString folder = server.url("/content/tolva/listening/");
    // Each case gives the source, the media player's address and the web view's page; one of the
    // last two is empty. The choice depends on the scheme and host, not on text found elsewhere:
    // rtmp-explained.mp4 is a relative file, and a YouTube name in a path or a Vimeo name in front
    // of example.org does not count. The real hosts get https and autoplay=1.
    const QList<std::tuple<QByteArray, QString, std::string>> cases{
        {"rtmp://media.example.com/app/talk", "rtmp://media.example.com/app/talk", ""},
        {"rtmp-explained.mp4", folder + "rtmp-explained.mp4", ""},
        {"https://example.com/www.youtube.com/a", "https://example.com/www.youtube.com/a", ""},
        {"https://a.vimeo.com.example.org/1", "https://a.vimeo.com.example.org/1", ""},
        {"http://www.youtube.com/embed/abc", "", "https://www.youtube.com/embed/abc?autoplay=1"},
        {"https://player.vimeo.com/video/1", "", "https://player.vimeo.com/video/1?autoplay=1"},
    };
    for (const auto& [source, media, page] : cases) {
        launch();
        // The nested item must be ignored, because the video has a source of its own.
        openWith(R"(<video id="film" src=")" + source + R"("><item href="ignored.rss"/></video>)");
        // The player may not exist when a web page was chosen, so a missing one is compared as an
        // empty address.
        EXPECT_EQ(device.screen.player ? device.screen.player->url.toString() : "", media);
        EXPECT_EQ(shownPage(), page);
    }
    // The markup gives no size, so 400 by 300 is the default.
    EXPECT_EQ(item("film").size(), QSizeF(400, 300));
}

TEST_F(ExerciseVideo, ItemsMakeASelectorWhoseDependentScriptEndsWithATapOutside)
{
    useDesktop();
    // The items differ in isDependentScript. Its mere presence on the second, even with the value
    // false, ties the video to its script: a tap outside closes the script of One while the video
    // plays on, but ends Two altogether.
    openWith(QByteArray(AUDIO) + R"(<video poster="video/reading-time.jpg">
        <item caption="One" href="video/reading-time.rss"><script>Free</script></item>
        <item caption="Two" href="video/writing-plan.rss" isDependentScript="false"><script>Bound</script></item>
        </video>)");
    screenshot("video-exercise-selector");
    const auto isScriptOpen = [this] { return view<VideoSelector>()->property("isScriptOpen").toBool(); };
    const QPointF outside(1000, 500);

    tap("videoList/text=One");
    EXPECT_TRUE(isScriptOpen());
    tapAt(outside);
    EXPECT_FALSE(isScriptOpen());
    EXPECT_EQ(playing(), "reading-time.mp4");
    // Sound and video exclude each other in both directions; here starting the audio stops the
    // video.
    tap("sound");
    EXPECT_EQ(playing(), "");

    tap("videoList/text=Two");
    EXPECT_EQ(view<VideoSelector>()->scriptText(), "Bound");
    advance(5s);
    tapAt(outside);
    EXPECT_EQ(playing(), "");
    // The selection is cleared along with the playback, so no row stays chosen.
    EXPECT_EQ(view<VideoSelector>()->selectedIndex(), -1);
    EXPECT_THAT(scores(), IsEmpty());
}

TEST_F(ExerciseVideo, APopUpOverTheSelectorOrAnAudioPlayerTakesTheTapFromThem)
{
    useDesktop();
    openWith(QByteArray(AUDIO) +
             R"(<video><item caption="One" href="video/reading-time.rss"><script>Free</script>
        </item></video>)");
    VideoSelector& selector = *view<VideoSelector>();
    tap("videoList/text=One");
    ASSERT_TRUE(selector.property("isScriptOpen").toBool());
    // Both centres are taken before the sheet is added, so the later taps land on the sheet
    // exactly above the covered items.
    const QPointF onTheSound = centreOf(item("sound"));
    const QPointF onThePlayer = centreOf(item("videoDisplay"));

    QQmlComponent sheet(&stage().engine());
    sheet.setData("import QtQuick\nRectangle { width: 1024; height: 768; color: '#E7EEF7' }", QUrl());
    auto* cover = qobject_cast<QQuickItem*>(sheet.create());
    // create returns null if the inline QML fails to load, and the cast does so for anything but a
    // visual item.
    ASSERT_TRUE(cover);
    stage().popUps().addPopUp(cover);
    flush();

    tapAt(onTheSound);
    EXPECT_EQ(playing(), "reading-time.mp4") << "the sound under the pop-up was not tapped";
    EXPECT_FALSE(selector.property("isScriptOpen").toBool()) << "a tap on the pop-up is outside the selector";

    // The script is reopened through its property, since the sheet now covers the row that would
    // open it.
    selector.setProperty("isScriptOpen", true);
    tapAt(onThePlayer);
    EXPECT_FALSE(selector.property("isScriptOpen").toBool());
    EXPECT_EQ(playing(), "reading-time.mp4");
}

TEST_F(ExerciseVideo, TheSampleMovieOpensFromItsGroupAndFallsSilentOnTheWayBack)
{
    openZone("practice", "listening");
    tapAndSettle("text=Forms and numbers");
    tapAndSettle("text=A minute in the library");
    screenshot("video-movie-sample");
    ASSERT_EQ(playing(), "library-welcome.mp4");
    bool isServed = false;
    // playing only compares file names, so the address is also fetched to show that the server has
    // the file. The callback writes to a local variable, and the 30 s advance gives the answer
    // time to arrive.
    device.http->get(device.screen.player->url, &stage(),
                     [&isServed](const net::Response& response) { isServed = response.ok(); });
    advance(30s);
    EXPECT_TRUE(isServed);

    tapAndSettle("backToMenuButton");
    EXPECT_FALSE(device.screen.player);
    // The way back leads to the group, node 4300, not to the exercise 4307 inside it. The movie's
    // score carries the full path of both.
    EXPECT_EQ(proxy<lumio::LumioProxy>().selectedNode().attribute("id"), "4300");
    EXPECT_TRUE(sees("text=Forms and numbers"));
    EXPECT_THAT(scores(), ElementsAre("52.4000.4300.4307 31"));
}

TEST_F(ExerciseVideo, AMovieExercisePlaysItsFile)
{
    openMovie(R"(<param name="src" value="films/intro.mp4"/>)");
    screenshot("video-movie");
    ASSERT_EQ(playing(), "intro.mp4");
    const QQuickItem* graphic = view<lumio::AnmPlayerView>()->part("loadingGraphic");
    ASSERT_TRUE(graphic);
    EXPECT_EQ(graphic->property("path"), "lumio/anmplayer/loadingGraphic.svg");
    EXPECT_FALSE(sees("loadingGraphic")) << "the movie has loaded";
    // The relative source resolves against the folder of the exercise.
    EXPECT_EQ(device.screen.player->url.path(), "/content/tolva/listening/films/intro.mp4");
    signOut();
    EXPECT_FALSE(device.screen.player);

    // Without a source the view logs the missing parameter and must not leave its loading cover on
    // the screen.
    openMovie("");
    EXPECT_TRUE(support::wasLogged("Required view parameter 'src' was not found"));
    EXPECT_FALSE(sees("loadingOverlay"));
    EXPECT_FALSE(sees("loadingGraphic"));
}

} // namespace
} // namespace controls
