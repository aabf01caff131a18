#include "framework/controls/video/players/MvxVideoPlayer.h"
#include "tests/journeys/video/VideoTest.h"

#include <QAudioOutput>
#include <QFile>

namespace controls {
namespace {

using namespace testing;

/// With the real media player and web view, on a real display. The sample's videos tell their state by their
/// picture: a navy caption lies over it from the first word on.
struct RealPlayback : VideoTest {
    RealPlayback()
    {
        // The fake device keeps a reference to the simulated ones.
        simulated = std::exchange(device.videoEngines, std::make_unique<video::SystemEngines>());
        // The engines complain of the missing sound server, of being loaded late, and of a tablet's page
        // setting.
        for (const char* complaint :
             {"pa_context_connect", "Failed to connect: Connection refused", "QtWebEngineQuick::initialize()",
              "should not use it as a QML type", "target-densitydpi"})
            support::allowWarning(complaint);
    }

    /// Waits until a point of the item, given in fractions of its size, has about that colour.
    [[nodiscard]] bool shows(const QString& path, QPointF fraction, QColor expected)
    {
        return support::waitUntil([&] {
            const QQuickItem& place = item(path);
            const QPointF point =
                place.mapToScene({place.width() * fraction.x(), place.height() * fraction.y()});
            const QColor seen = stage().grabWindow().pixelColor(point.toPoint());
            return qAbs(seen.red() - expected.red()) + qAbs(seen.green() - expected.green()) +
                       qAbs(seen.blue() - expected.blue()) <
                   36;
        });
    }
    [[nodiscard]] bool showsCaption(const QString& path)
    {
        return shows(path, {0.04, 0.7}, QColor("#16304F"));
    }

    /// Starts the video in its page, once that shows the sun of the first frame or of the poster.
    void playInPage(QPointF sun)
    {
        ASSERT_TRUE(shows("videoPlayer", sun, QColor("#FFC857")));
        pointer = Pointer::Mouse;
        const QQuickItem& page = item("videoPlayer");
        tapAt(page.mapToScene({24, page.height() - 48}));
        EXPECT_TRUE(shows("videoPlayer", {0.04, 0.68}, QColor("#16304F")));
    }

    std::unique_ptr<video::Engines> simulated;
};

/// Whether a shared library whose name holds `name` is mapped into this process.
bool isLoaded(const QByteArray& name)
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

// Runs in a program of its own, where nothing has loaded the web view before.
using RealFirstUse = RealPlayback;

TEST_F(RealFirstUse, TheWebViewIsLoadedOnlyForTheFirstVideo)
{
    openZone("advice");
    EXPECT_FALSE(isLoaded("WebView"));
    EXPECT_FALSE(isLoaded("WebEngine"));

    choose(FIRST_ADVICE);
    ASSERT_TRUE(shows("videoPlayer", {0.91, 0.255}, QColor("#FFC857")));
    EXPECT_TRUE(isLoaded("libQt6WebViewQuick"));
    EXPECT_TRUE(isLoaded("libQt6WebEngineCore"));
}

TEST_F(RealPlayback, TheMediaPlayerPausesSeeksFillsTheScreenAndEnds)
{
    useDesktop();
    openZone("advice");
    tap(FIRST_ADVICE);
    ASSERT_TRUE(showsCaption("videoDisplay"));
    screenshot("real-advice-desktop");

    auto& player = *view<MvxVideoPlayer>();
    tap("playPauseButton");
    tap("fullScreenButton");
    ASSERT_TRUE(shows("videoDisplay", {0.04, 0.65}, QColor("#16304F")));
    const auto caption = [this] { return stage().grabWindow().copy(100, 490, 824, 70); };
    const QImage firstCaption = caption();
    tap("scrubBar");
    EXPECT_TRUE(support::waitUntil([&] { return caption() != firstCaption; }));
    EXPECT_NEAR(player.position(), player.duration() / 2, 1);
    screenshot("real-full-screen");

    tap("muteButton");
    const auto* sound = item("videoDisplay").findChild<QAudioOutput*>();
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->volume(), 0);
    tap("volumeSlider");
    EXPECT_NEAR(sound->volume(), 0.5, 0.05);

    player.seek(player.duration() - 1);
    tap("playPauseButton");
    EXPECT_TRUE(support::waitUntil([&] { return sees("placeholderImage"); }));
    EXPECT_FALSE(player.isFullScreen());
    flush();
    EXPECT_THAT(scores(), SizeIs(2));
}

TEST_F(RealPlayback, AMissingOrCorruptVideoLeavesTheScreenUsable)
{
    useDesktop();
    server.replyWith("candidate-amara.mp4", {.status = 404});
    server.garble("candidate-jun.mp4");
    openCandidates();
    for (const QString row : {"Amara: a little every day", "Jun: beating the clock"}) {
        tap("videoList/text=" + row);
        EXPECT_TRUE(support::waitUntil([&] { return sees("errorOverlay"); }));
    }
    screenshot("real-error");
    tap("videoList/text=Sofia: finding my voice");
    EXPECT_TRUE(showsCaption("videoDisplay"));
    screenshot("real-candidates-desktop");
}

TEST_F(RealPlayback, AnExerciseShowsTheFirstFrameAndPlays)
{
    openVideoExercise();
    ASSERT_TRUE(shows("videoDisplay", {0.91, 0.255}, QColor("#FFC857")));
    tap("loadingLabel");
    EXPECT_TRUE(showsCaption("videoDisplay"));
    screenshot("real-exercise");
}

TEST_F(RealPlayback, AndroidPlaysInTheWebView)
{
    openZone("advice");
    choose(FIRST_ADVICE);
    playInPage({0.91, 0.255});
    screenshot("real-advice-android");
    advance(3s);

    tapAndSettle("candidatesViewNavigatorTab");
    EXPECT_THAT(scores(), ElementsAre("52.1000.1200.1201 3"));
    choose("videoPlayButton");
    playInPage({0.675, 0.255});
    screenshot("real-candidates-android");
}

TEST_F(RealPlayback, TheIPadPlaysInTheWebView)
{
    useIPad();
    openCandidates();
    ASSERT_TRUE(support::waitUntil([&] { return sees("videoPlayer"); }));
    playInPage({0.675, 0.255});
    screenshot("real-candidates-ipad");
}

} // namespace
} // namespace controls
