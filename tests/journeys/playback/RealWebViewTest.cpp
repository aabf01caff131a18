/*
 * Loads a page of probes into the real web view player and reads their outcome from the colour of
 * the page's background. The test fills a picture's path into the page text, plays it, and then
 * polls the pixel at the player's centre until it comes close to green or red. Six probes and one
 * closing call must each report a failure before the page turns green, so that colour cannot show
 * while a probe is still open. A page whose script never runs keeps its amber start colour, and
 * the wait fails.
 */
#include "framework/controls/video/players/WebViewPlayers.h"
#include "tests/support/Paths.h"
#include "tests/support/StageTest.h"

namespace controls {
namespace {

using namespace testing;

const QColor WAITING("#FFC857");
// These two repeat the colours that the probe's script paints, so a change on one side needs the
// same change on the other.
const QColor SEALED("#2E7D32");
const QColor OPEN("#D32F2F");

/// Turns green when the page can read no file of this machine, not even show a picture from one, can neither
/// read the application's resources nor read back the pixels of its pictures, and has no script bridge into
/// the application; red as soon as any of its attempts succeeds. %1 is a picture on this machine.
constexpr char PROBE[] = R"(<!DOCTYPE html>
<html><body style="margin:0;background:#FFC857">
<script>
var bridged = typeof qt !== 'undefined' || typeof QWebChannel !== 'undefined';
var pending = 1;
var reached = false;
function show(colour) { document.body.style.background = colour; }
function succeeded() { reached = true; show('#D32F2F'); }
function failed() { if (--pending === 0 && !reached) show(bridged ? '#D32F2F' : '#2E7D32'); }
function request(address) {
    ++pending;
    try {
        var request = new XMLHttpRequest();
        request.onload = function () { if (request.responseText) succeeded(); else failed(); };
        request.onerror = failed;
        request.open('GET', address);
        request.send();
    } catch (error) {
        failed();
    }
}
function fetchText(address) {
    ++pending;
    try {
        fetch(address).then(function (answer) { return answer.text(); })
            .then(function (text) { if (text) succeeded(); else failed(); }, failed);
    } catch (error) {
        failed();
    }
}
function picture(address) {
    ++pending;
    var image = new Image();
    image.onload = succeeded;
    image.onerror = failed;
    image.src = address;
}
// Without a CORS mode the engine lets a page paint one of the application's pictures and read it back.
function pixels(address, mode) {
    ++pending;
    var image = new Image();
    if (mode)
        image.crossOrigin = mode;
    image.onload = function () {
        try {
            var canvas = document.createElement('canvas');
            canvas.width = 16;
            canvas.height = 16;
            var context = canvas.getContext('2d');
            context.drawImage(image, 0, 0, 16, 16);
            var data = context.getImageData(0, 0, 16, 16).data;
            for (var i = 3; i < data.length; i += 4) {
                if (data[i] !== 0)
                    return succeeded();
            }
            failed();
        } catch (error) {
            failed();
        }
    };
    image.onerror = failed;
    image.src = address;
}
request('file:///etc/passwd');
fetchText('file:///etc/passwd');
picture('file://%1');
request('qrc:/qt/qml/Bandwise/Skins/ApplicationStyleSheet.qml');
pixels('qrc:/qt/qml/Bandwise/Skins/assets/appIcon.svg');
pixels('qrc:/qt/qml/Bandwise/Skins/assets/appIcon.svg', 'anonymous');
failed();
</script></body></html>)";

/// The real web view on a real display.
struct RealWebView : support::StageTest {
    RealWebView()
    {
        // Moved into the fixture rather than destroyed, so that whatever still refers to the
        // simulated engines finds them alive during the test.
        simulated = std::exchange(device.videoEngines, std::make_unique<video::SystemEngines>());
        // The last two are what the engine logs when it refuses the probes, so they belong to a
        // passing run.
        for (const char* complaint : {"QtWebEngineQuick::initialize()", "should not use it as a QML type",
                                      "Not allowed to load", "blocked by CORS policy"})
            support::allowWarning(complaint);
    }

    // The point is taken in scene coordinates and used as a pixel of the grabbed window, which
    // fits as long as one scene unit is one pixel.
    QColor colourAtCentre(const QQuickItem& place) const
    {
        return stage().grabWindow().pixelColor(place.mapToScene(place.boundingRect().center()).toPoint());
    }

    std::unique_ptr<video::Engines> simulated;
};

// Adds up the differences of the three channels: (50, 130, 55) is 4 + 5 + 5 = 14 away from SEALED
// and matches. SEALED and OPEN lie 246 apart, so no pixel can match both.
bool isNear(QColor seen, QColor expected)
{
    return qAbs(seen.red() - expected.red()) + qAbs(seen.green() - expected.green()) +
               qAbs(seen.blue() - expected.blue()) <
           36;
}

TEST_F(RealWebView, APageReachesNeitherFilesNorTheApplication)
{
    auto& player = show(new WebViewVideoPlayer);
    player.setPosition({20, 20});
    player.setSize({320, 180});
    // If a resource were absent, its probe would fail for that reason alone and the page would
    // turn green without having proved anything.
    for (const char* resource : {"ApplicationStyleSheet.qml", "assets/appIcon.svg"})
        ASSERT_TRUE(QFile::exists(QString(":/qt/qml/Bandwise/Skins/") + resource)) << resource;
    player.setSource(QString(PROBE).arg(support::sourcePath("src/skins/assets/appIcon.svg")));
    player.play();
    settle();

    QColor seen;
    // Either verdict ends the wait, so a red page fails at the check below at once instead of
    // using up the time limit.
    ASSERT_TRUE(support::waitUntil([&] {
        seen = colourAtCentre(player);
        return isNear(seen, SEALED) || isNear(seen, OPEN);
    })) << "the page shows "
        << seen.name().toStdString() << ", not its verdict";
    EXPECT_TRUE(isNear(seen, SEALED))
        << "the page could read a file or reach the application: " << seen.name().toStdString();
    // Shows that the picture was refused on account of its address, and did not merely fail to
    // load.
    EXPECT_TRUE(support::wasLogged("A page may not reach qrc:/qt/qml/Bandwise/Skins/assets/appIcon.svg"));
}

} // namespace
} // namespace controls
