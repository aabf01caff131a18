/*
 * Feeds channel lists, media addresses and provider pages to a video loader and several players,
 * and checks what reaches a simulated device. The loader tests turn RSS text into a source and
 * follow it to a player that records its calls. The media tests share a fixture whose film is
 * already playing and work its controls, skin states, fading and recovery. The web tests read the
 * page or its rectangle from the simulated web view. Time moves only when a test settles, flushes
 * or advances, so these calls stand between an action and its check.
 */
#include "framework/controls/video/loaders/RssVideoLoader.h"
#include "framework/controls/video/players/MvxVideoPlayer.h"
#include "framework/controls/video/players/WebViewPlayers.h"
#include "platform/xml/Parser.h"
#include "tests/support/StageTest.h"

#include <QSignalSpy>

namespace controls {
namespace {

using namespace testing;

TEST(StreamList, GivesTheSourceOfTheChosenChannel)
{
    const auto sourceOf = [](const QString& channels) {
        return RssVideoLoader::sourceOf(xml::parse("<rss>" + channels + "</rss>"), {"two", "", "http://b"});
    };
    const auto channel = [](const QString& attributes, const QString& host) {
        // The blanks around the host have to be trimmed, or "2/" and "x" would not join to "2/x".
        return "<channel " + attributes + "><host> " + host +
               " </host><server>fms</server><type>live</type>" +
               "<item><streamName>x</streamName><bitrate>700</bitrate></item>" +
               "<item><streamName>y</streamName><bitrate>300</bitrate></item></channel>";
    };
    const QList<std::pair<QString, QString>> cases{
        {channel("name='one' protocol='http'", "1/") + channel("name='two' protocol='http'", "2/"), "2/x"},
        {channel("protocol='http'", "1/") + channel("name='Two' protocol='http'", "2/"), ""},
        {channel("protocol='http-streaming'", "1/") + channel("protocol='http'", "2/"), "1/x"},
        {channel("protocol='progressive-download'", "{streamingMedia}/{streamingMedia}"),
         "http://b/{streamingMedia}x"},
        {channel("protocol='HTTP'", "1/"), ""},
        {channel("protocol='rtmp'", "rtmp://a/app/st"), "rtmp://a/app/st/y"},
    };
    for (const auto& [channels, expected] : cases)
        EXPECT_EQ(textOf(sourceOf(channels)), expected) << channels.toStdString();

    // The last case is the rtmp one. std::get throws if the source holds another kind, so this
    // also checks that rtmp gives a DynamicStream.
    const auto stream = std::get<DynamicStream>(sourceOf(cases.last().first));
    EXPECT_TRUE(stream.urlIncludesInstance);
    EXPECT_EQ(stream.streamType, "live");
    EXPECT_EQ(stream.items.first().bitrate, 700);
    // A channel that is chosen but has neither host nor items is an error, unlike a list without a
    // fitting channel, which gives an empty source.
    EXPECT_THROW(sourceOf("<channel protocol='http'/>"), base::Error);
}

/// Keeps a record of what it is asked to do.
struct RecordingPlayer : IVideoPlayer {
    void play() override { calls.append("play"); }
    void pause() override { calls.append("pause"); }
    void stop() override { calls.append("stop"); }

    QStringList calls;

protected:
    void onSourceChanged() override
    {
        // get_if gives null for a source of another kind. A stream is therefore noted by its url
        // with "stream " before it, and a plain address by its text alone.
        const auto* stream = std::get_if<DynamicStream>(&source());
        calls.append("source " + (stream ? "stream " + stream->url : textOf(source())));
    }
};

using StreamLoader = support::StageTest;

TEST_F(StreamLoader, PlaysWhatTheChannelOffersAndOtherwiseStopsThePlayer)
{
    // The order within each record counts: the source is set before play. A list that offers only
    // "one" while "two" is wanted stops the player first and then empties its source. A failed
    // request leaves the player as it was, with no call at all.
    const QList<std::pair<QString, QStringList>> cases{
        {"<channel protocol='rtmp'><host>rtmp://a/app</host></channel>",
         {"source stream rtmp://a/app", "play"}},
        {"<channel name='one' "
         "protocol='http'><host>h/</host><item><streamName>x</streamName></item></channel>",
         {"stop", "source "}},
        {"<channel protocol='http'><host>h/</host><item><streamName>x</streamName></item></channel>",
         {"source h/x", "play"}},
        {"not found", {}},
    };
    for (const auto& [channels, expected] : cases) {
        const QString url = "http://127.0.0.1:1/list.rss";
        // The text "not found" doubles as the sign to answer with 404; its body would still parse
        // as XML.
        device.network.serve(url, "<rss>" + channels.toUtf8() + "</rss>",
                             channels == u"not found" ? 404 : 200);
        RecordingPlayer player;
        RssVideoLoader loader(player, *device.http);
        loader.load(url, {"two", "", "http://b"});
        settle();
        EXPECT_EQ(player.calls, expected) << channels.toStdString();
    }
}

struct MediaPlayer : support::StageTest {
    // Setting the source and flushing is enough to open the film and start it; the tests find it
    // playing without a call to play.
    MediaPlayer()
    {
        player.setPosition({100, 100});
        player.setSize({480, 270});
        player.setSource("http://example.com/a.mp4");
        flush();
    }

    // The device has no player after a refused source, a failure or the control's disposal, so
    // this may be called only while a film is open.
    video::SimulatedMediaPlayer& media() const { return *device.screen.player; }

    MvxVideoPlayer& player = show(new MvxVideoPlayer);
};

TEST_F(MediaPlayer, ItsControlsSeekSetTheVolumeAndFillTheScreen)
{
    const QPointF middle = centreOf(item("scrubBar"));
    // The middle of the bar stands for 60 seconds, which makes the film about 120 seconds long.
    // The tip that writes this as "1:00" is read while the press is still held.
    drag(middle - QPointF(100, 0), middle);
    EXPECT_NEAR(media().position(), 60, 1);
    press(middle);
    EXPECT_EQ(textOf("scrubBar/dataTip"), "1:00");
    release(middle);

    tap("muteButton");
    EXPECT_EQ(media().volume, 0);
    // The tap sets the volume although the sound is muted: it goes from 0 to about one half.
    tap("volumeSlider");
    EXPECT_NEAR(media().volume, 0.5, 0.05);

    tap("fullScreenButton");
    EXPECT_EQ(item("videoDisplay").size(), stage().root().size());
    // The display has to follow a change of the stage's size during full screen, and still return
    // to the player's own 480 by 270 afterwards.
    resize(1200, 800);
    EXPECT_EQ(item("videoDisplay").size(), QSizeF(1200, 800));
    key(Qt::Key_Escape);
    EXPECT_EQ(item("videoDisplay").size(), QSizeF(480, 270));
    EXPECT_TRUE(media().isPlaying());

    tap("fullScreenButton");
    // The player is disposed of in full screen, where its display covers the stage; both the
    // display and the open film have to go with it.
    ui::dispose(&player);
    flush();
    EXPECT_FALSE(sees("videoDisplay"));
    EXPECT_FALSE(device.screen.player);
}

TEST_F(MediaPlayer, ItsFrameShowsOnlyOutsideFullScreenAndAFocusedControlLiesOnTop)
{
    EXPECT_TRUE(sees("dropShadow"));
    EXPECT_TRUE(sees("border"));
    player.setStyle("dropShadowVisible", false);
    EXPECT_FALSE(sees("dropShadow"));
    EXPECT_TRUE(sees("border"));
    player.setStyle("dropShadowVisible", true);
    tap("fullScreenButton");
    EXPECT_FALSE(sees("dropShadow"));
    EXPECT_FALSE(sees("border"));
    key(Qt::Key_Escape);
    EXPECT_TRUE(sees("dropShadow"));

    // Notes how high each named control lies while it, or something inside it, has the focus.
    // Controls without the focus are checked at once and must lie at 0, so a raised control has to
    // sink again when the focus moves on.
    std::map<std::string, qreal> depthWithFocus;
    for (int press = 0; press < 8; ++press) {
        key(Qt::Key_Tab);
        const QQuickItem* focused = stage().activeFocusItem();
        for (const char* name : {"playPauseButton", "scrubBar", "fullScreenButton", "volumeBar"}) {
            const QQuickItem& control = item(name);
            if (focused == &control || control.isAncestorOf(focused))
                depthWithFocus[name] = control.z();
            else
                EXPECT_EQ(control.z(), 0) << name;
        }
    }
    // A std::map keeps its keys sorted, so the pairs are listed alphabetically. The entry for
    // scrubBar shows that it did take the focus, yet it is not raised. A control that eight tabs
    // never reached would be absent and fail the match.
    EXPECT_THAT(depthWithFocus, testing::ElementsAre(
                                    testing::Pair("fullScreenButton", 1), testing::Pair("playPauseButton", 1),
                                    testing::Pair("scrubBar", 0), testing::Pair("volumeBar", 1)));
}

TEST_F(MediaPlayer, ItsSkinStateNamesThePlaybackAndFullScreenAndPlacesTheBar)
{
    // The right edge is mapped into the bar's own coordinates first, so a control nested in
    // another item is still measured against the bar. An edge that meets the bar's gives 0, as for
    // volumeBar.
    const auto rightGap = [this](const char* name) {
        const QQuickItem& control = item(name);
        return item("playerControls").width() -
               control.mapRectToItem(&item("playerControls"), control.boundingRect()).right();
    };
    EXPECT_EQ(player.skinState(), "playing");
    EXPECT_THAT(player.skinStateGroups(), ElementsAre("normalStates", "playingStates"));
    EXPECT_TRUE(sees("playPauseButton/pauseSymbol"));
    EXPECT_FALSE(sees("playPauseButton/playSymbol"));
    EXPECT_FALSE(sees("volumeBar/popup"));
    EXPECT_EQ(item("scrubBarGroup").x(), 40);
    EXPECT_EQ(rightGap("scrubBarGroup"), 80);
    EXPECT_EQ(rightGap("fullScreenButton"), 37);
    EXPECT_EQ(rightGap("volumeBar"), 0);
    EXPECT_FALSE(sees("frame"));

    tap("playPauseButton");
    // Paused and full screen are combined in one state name, and the state belongs to a group for
    // each. The scrub bar's group also moves by one, from 40 to 39.
    tap("fullScreenButton");
    EXPECT_EQ(player.skinState(), "pausedAndFullScreen");
    EXPECT_THAT(player.skinStateGroups(), ElementsAre("pausedStates", "fullScreenStates"));
    EXPECT_TRUE(sees("playPauseButton/playSymbol"));
    EXPECT_EQ(item("scrubBarGroup").x(), 39);
    // The border is a grouped property, so its colour is read from the object that the property
    // returns.
    EXPECT_EQ(item("frame").property("border").value<QObject*>()->property("color").value<QColor>(),
              QColor("#CCCCCC"));
    // Being disabled takes the place of "paused" in the name, while the full-screen part stays.
    player.setEnabled(false);
    EXPECT_EQ(player.skinState(), "disabledAndFullScreen");
    EXPECT_EQ(player.skin()->opacity(), 0.5);
}

TEST_F(MediaPlayer, TheBarFadesOnlyAfterThePointerHasLeft)
{
    // The clock is moved before the opacity is read, so calls in a row add up: 1400 ms and then
    // 900 ms look at the bar 1.4 and 2.3 seconds after the pointer left.
    const auto opacityAfter = [this](device::Milliseconds time) {
        advance(time);
        return item("controls").opacity();
    };
    pointer = Pointer::Mouse;
    // The pointer has not been over the player yet, so even five seconds do not fade the bar.
    EXPECT_EQ(opacityAfter(5s), 1);
    moveTo({200, 200});
    moveTo({10, 10});
    EXPECT_EQ(opacityAfter(1s), 1);
    // Coming back starts the wait afresh. If the first leaving still counted, 1000 + 1400 = 2400
    // ms would have passed at the next check, longer than the 2300 ms after which the bar is gone.
    moveTo({200, 200});
    moveTo({10, 10});
    EXPECT_EQ(opacityAfter(1400ms), 1);
    EXPECT_EQ(opacityAfter(900ms), 0);

    pointer = Pointer::Touch;
    // The bar is at opacity 0 here. The touch has to reach the button all the same, and bring the
    // bar back.
    tap("playPauseButton");
    EXPECT_EQ(player.playback(), MvxVideoPlayer::Paused);
    EXPECT_EQ(opacityAfter(500ms), 1);
}

TEST_F(MediaPlayer, AFrozenVideoIsOpenedAgainAndOtherwiseShowsItsError)
{
    player.seek(30);
    media().isFrozen = true;
    advance(3s);
    EXPECT_TRUE(sees("loadingOverlay"));
    // The test does not clear isFrozen; the player gets on by opening the film again. It must
    // resume near 30, where it was, and not at the start.
    advance(4s);
    EXPECT_EQ(player.playback(), MvxVideoPlayer::Playing);
    EXPECT_THAT(media().position(), AllOf(Gt(30), Lt(35)));

    // Freezes whatever film is open at each step, so that reopening does not help, until the
    // player gives up and the device has none. The condition is tested before media() is used. A
    // hundred steps of 249 ms bound the wait at 24.9 seconds.
    for (int step = 0; step < 100 && device.screen.player; ++step) {
        media().isFrozen = true;
        advance(250ms - 1ms);
    }
    ASSERT_TRUE(sees("errorOverlay"));
    // The retry goes on beyond 30, so the position has to outlast both the reopenings and the
    // error.
    tap("retryButton");
    EXPECT_TRUE(media().isPlaying());
    EXPECT_GT(media().position(), 30);
}

TEST_F(MediaPlayer, OpensNothingButTheNetwork)
{
    // A file address, a pipeline description and a bare path must open nothing. The first of them
    // replaces a film that is playing, which therefore has to be closed as well.
    for (const QString source : {"file:///etc/passwd", "gst-pipeline: videotestsrc", "/tmp/a.mp4"}) {
        player.setSource(source);
        flush();
        EXPECT_FALSE(device.screen.player);
        EXPECT_TRUE(sees("errorOverlay"));
    }
}

using WebPlayers = support::StageTest;

/// Gives each source back as its page.
struct Echo : IVideoProvider {
    QString getHtml(const VideoSource& source) const override { return controls::textOf(source); }
};

TEST_F(WebPlayers, PagesEscapeWhatTheyAreGiven)
{
    auto& player = show(new WebViewVideoPlayer);
    player.setSize({480, 270});
    player.placeholderSource = "p.jpg' onerror='x";
    // Quotes and angle brackets become entities inside attributes, and the %1 has to survive as
    // plain text though it looks like a QString::arg marker. The scheme is recognised in capitals.
    // In a YouTube id the quote and the slashes are percent-encoded, so "a'/../b" stays one path
    // segment. An unsupported source is named in an escaped message, while a source that is itself
    // an HTML document passes unchanged.
    const QList<std::pair<QString, Matcher<std::string>>> cases{
        {"HTTPS://a/b.mp4'><script>%1",
         AllOf(HasSubstr("src='HTTPS://a/b.mp4&#39;&gt;&lt;script&gt;%1'"),
               HasSubstr("width='480' height='270'"), HasSubstr("poster='p.jpg&#39; onerror=&#39;x'"))},
        {"youtube:a'/../b", HasSubstr("src='https://www.youtube.com/embed/a%27%2F..%2Fb?rel=0&hd=1&fs=1'")},
        {"file:<b>", Eq("Unsupported source: file:&lt;b&gt;")},
        {"<!DOCTYPE html><p>Hi</p>", Eq("<!DOCTYPE html><p>Hi</p>")},
    };
    for (const auto& [source, matcher] : cases) {
        player.setSource(source);
        player.play();
        settle();
        EXPECT_THAT(device.screen.webView->content.toStdString(), matcher);
    }
}

TEST_F(WebPlayers, AProvidersPageIsCutToItsListAndNeverAFile)
{
    auto* list = new QQuickItem;
    list->setSize({300, 200});
    list->setClip(true);
    auto* player = new HTMLVideoPlayer;
    ui::fillWith(show(list), player);
    player->setProvider(std::make_unique<Echo>());

    // Echo would turn this source into a page too, so it is the player that has to refuse it, and
    // no web view may be made.
    player->setSource("file:///etc/passwd");
    flush();
    EXPECT_FALSE(device.screen.webView);

    player->setSource("https://example.com/film");
    player->setY(150);
    flush();
    // The player fills the 200 high list and was moved down by 150, so the clip leaves 200 - 150 =
    // 50 of it.
    EXPECT_EQ(device.screen.webView->viewport, QRectF(0, 150, 300, 50));
    player->setY(250);
    flush();
    // At 250 the player lies wholly below the list. The page then gets a rectangle of 1 by 1 in
    // the corner, not an empty one.
    EXPECT_EQ(device.screen.webView->viewport, QRectF(0, 0, 1, 1));
}

TEST_F(WebPlayers, PlayWithoutASourceStopsAndAProvidersPlayerGivesUpItsPageOnTheNextFrame)
{
    struct CountingStops : WebViewVideoPlayer {
        void stop() override
        {
            ++stops;
            // The base method still runs, so counting does not change what the player does.
            WebViewVideoPlayer::stop();
        }
        int stops = 0;
    };
    auto& own = show(new CountingStops);
    own.play();
    settle();
    EXPECT_EQ(own.stops, 1);

    auto& provided = show(new HTMLVideoPlayer);
    provided.setSize({480, 270});
    provided.setProvider(std::make_unique<Echo>());
    provided.setSource("https://example.com/film");
    flush();
    // A QPointer turns null when the page is destroyed, so the later check holds whether the page
    // is deleted or only hidden.
    const QPointer<video::SimulatedWebView> page = device.screen.webView;
    ASSERT_TRUE(page && page->isShown());
    provided.stop();
    flush();
    EXPECT_TRUE(page->isShown());
    advance(device::Scheduler::FRAME);
    EXPECT_FALSE(page && page->isShown());

    provided.setSource("https://example.com/another");
    settle();
    // A new page would make the two sides differ.
    EXPECT_EQ(device.screen.webView, page) << "no page until the player comes on the stage again";
}

TEST_F(WebPlayers, AllProvidersPlayersOnTheStageHideAndShowAtOnce)
{
    QList<HTMLVideoPlayer*> players;
    for (int index = 0; index < 3; ++index) {
        auto& player = show(new HTMLVideoPlayer);
        player.setSize({100, 100});
        players.append(&player);
    }
    HTMLVideoPlayer::hideAllVideo(stage());
    EXPECT_THAT(players, Each(Property(&QQuickItem::isVisible, false)));

    // Without a parent item the third player is off the stage but still exists. Showing all has to
    // pass it over, so it stays hidden.
    players[2]->setParentItem(nullptr);
    flush();
    HTMLVideoPlayer::showAllVideo(stage());
    EXPECT_TRUE(players[0]->isVisible());
    EXPECT_TRUE(players[1]->isVisible());
    EXPECT_FALSE(players[2]->isVisible());
}

TEST_F(WebPlayers, WithoutAWebViewEitherPlayerLogsWhyAndFails)
{
    // Both ways of getting an engine throw, so neither player can fall back on the other.
    struct WithoutWebView : video::Engines {
        video::MediaPlayer* openMedia(const QUrl&, QQuickItem&) override { throw base::Error("No video"); }
        video::WebView* createWebView(QQuickItem&) override { throw base::Error("No web view here"); }
    };
    // The exchange keeps the simulated engines alive until the test ends, rather than destroying
    // them while the device is in use.
    const auto simulated = std::exchange(device.videoEngines, std::make_unique<WithoutWebView>());
    auto* provided = new HTMLVideoPlayer;
    provided->setProvider(std::make_unique<Echo>());
    for (IVideoPlayer* player : std::initializer_list<IVideoPlayer*>{new WebViewVideoPlayer, provided}) {
        player->setSize({480, 270});
        // The spy is attached before the source is set, so a failure raised at once would be
        // counted too. Exactly one is expected, even though a source and a play both follow.
        const QSignalSpy failures(&show(player), &IVideoPlayer::failed);
        player->setSource("https://example.com/film.mp4");
        player->play();
        settle();
        EXPECT_EQ(failures.size(), 1) << player->metaObject()->className();
    }
    EXPECT_EQ(support::loggedLines().filter("No web view here").size(), 2);
}

} // namespace
} // namespace controls
