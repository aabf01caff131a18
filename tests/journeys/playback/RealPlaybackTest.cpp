#include "framework/controls/video/players/MvxVideoPlayer.h"
#include "tests/journeys/video/VideoTest.h"

#include <QAudioOutput>
#include <QFile>
#include <QOpenGLContext>

// Qt's own, through which the web view finds the context that it shares.
QOpenGLContext* qt_gl_global_share_context();

namespace controls {
namespace {

using namespace testing;

/// With the real media player and web view, on a real display. The sample's videos tell their state by their
/// picture: a navy caption runs along its top from the first word on.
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

    /// Where the sample's 16:9 picture stands in the window: fitted into the item and centred.
    [[nodiscard]] QRectF pictureIn(const QString& path)
    {
        const QQuickItem& place = item(path);
        const QRectF box = place.mapRectToScene(QRectF(0, 0, place.width(), place.height()));
        QSizeF size(16, 9);
        size.scale(box.size(), Qt::KeepAspectRatio);
        return {box.center() - QPointF(size.width(), size.height()) / 2, size};
    }
    static bool isNear(QColor seen, QColor expected)
    {
        return qAbs(seen.red() - expected.red()) + qAbs(seen.green() - expected.green()) +
                   qAbs(seen.blue() - expected.blue()) <
               36;
    }
    /// Waits until a point of the picture, given in fractions of its size, has about that colour.
    [[nodiscard]] bool shows(const QString& path, QPointF fraction, QColor expected)
    {
        return support::waitUntil([&] {
            const QRectF picture = pictureIn(path);
            const QPointF point =
                picture.topLeft() + QPointF(picture.width() * fraction.x(), picture.height() * fraction.y());
            return isNear(stage().grabWindow().pixelColor(point.toPoint()), expected);
        });
    }
    [[nodiscard]] bool showsCaption(const QString& path) { return shows(path, CAPTION, NAVY); }
    /// The rows of the window that the caption's band covers, seen down the band's left end.
    [[nodiscard]] std::pair<int, int> captionRows()
    {
        const QRectF picture = pictureIn("videoDisplay");
        const QImage window = stage().grabWindow();
        const int x = qRound(picture.left() + picture.width() * CAPTION.x());
        int top = INT_MAX, bottom = INT_MIN;
        for (int y = qCeil(picture.top()); y < qFloor(picture.bottom()); ++y) {
            if (isNear(window.pixelColor(x, y), NAVY)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        return {top, bottom};
    }

    /// Starts the video in its page, once that shows the sun of the first frame or of the poster.
    void playInPage(QPointF sun)
    {
        ASSERT_TRUE(shows("videoPlayer", sun, QColor("#FFC857")));
        pointer = Pointer::Mouse;
        const QQuickItem& page = item("videoPlayer");
        tapAt(page.mapToScene({24, page.height() - 48}));
        EXPECT_TRUE(shows("videoPlayer", CAPTION, NAVY));
    }

    /// A point of the caption's band, clear of its words.
    static constexpr QPointF CAPTION{0.04, 0.12};
    static inline const QColor NAVY{"#16304F"};
    std::unique_ptr<video::Engines> simulated;
};

/// Whether a shared library whose name holds `name` is mapped into this process.
bool isLoaded(const QByteArray& name)
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

// The window is made while the context for the web view is still being made, and draws with one that shares
// with it all the same.
TEST_F(RealPlayback, TheWindowDrawsWithAContextThatSharesWithTheWebViews)
{
    launch();
    std::optional<bool> sharing;
    QObject::connect(
        &stage(), &QQuickWindow::beforeRendering, &stage(),
        [&] {
            QOpenGLContext* drawing = QOpenGLContext::currentContext();
            QOpenGLContext* shared = qt_gl_global_share_context();
            if (drawing && !sharing)
                sharing = shared && QOpenGLContext::areSharing(drawing, shared);
        },
        Qt::DirectConnection);
    stage().update();
    ASSERT_TRUE(support::waitUntil([&] { return sharing.has_value(); }));

    EXPECT_TRUE(*sharing);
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
    ASSERT_TRUE(showsCaption("videoDisplay"));
    const auto caption = [this] {
        const QRectF picture = pictureIn("videoDisplay");
        return stage().grabWindow().copy(
            QRectF(picture.left(), picture.top(), picture.width(), picture.height() / 5).toRect());
    };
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

// The controls lie over the bottom of the picture, and in full screen the bar stands 150 px up: the captions
// keep clear of both, at the size of window where the full-screen bar stands highest in the picture.
TEST_F(RealPlayback, TheCaptionsStayClearOfTheControls)
{
    useDesktop();
    launch();
    resize(1280, 800);
    openZone("advice");
    tap(FIRST_ADVICE);
    ASSERT_TRUE(showsCaption("videoDisplay"));
    tap("playPauseButton");
    for (const bool fullScreen : {false, true}) {
        SCOPED_TRACE(fullScreen ? "in full screen" : "in the page");
        if (fullScreen) {
            tap("fullScreenButton");
            ASSERT_TRUE(showsCaption("videoDisplay"));
        }
        QQuickItem& controls = item("controls");
        const qreal barTop = controls.mapToScene({0, 0}).y();
        // What lies beneath the bar.
        controls.setOpacity(0);
        const auto [top, bottom] = captionRows();
        controls.setOpacity(1);
        ASSERT_LE(top, bottom) << "no caption seen";
        EXPECT_LT(bottom, barTop);
        screenshot(fullScreen ? "real-caption-full-screen" : "real-caption");
    }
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
