#include "framework/controls/video/players/WebViewPlayers.h"
#include "tests/support/StageTest.h"

namespace controls {
namespace {

using namespace testing;

const QColor WAITING("#FFC857");
const QColor SEALED("#2E7D32");
const QColor OPEN("#D32F2F");

/// Turns green when the page can reach neither a file of this machine nor the application, and red when it
/// can.
constexpr char PROBE[] = R"(<!DOCTYPE html>
<html><body style="margin:0;background:#FFC857">
<script>
var bridged = typeof qt !== 'undefined';
function show(colour) { document.body.style.background = colour; }
function sealed() { show(bridged ? '#D32F2F' : '#2E7D32'); }
try {
    var request = new XMLHttpRequest();
    request.onload = function () { if (request.responseText) show('#D32F2F'); else sealed(); };
    request.onerror = sealed;
    request.open('GET', 'file:///etc/passwd');
    request.send();
} catch (error) {
    sealed();
}
</script></body></html>)";

/// The real web view on a real display.
struct RealWebView : support::StageTest {
    RealWebView()
    {
        simulated = std::exchange(device.videoEngines, std::make_unique<video::SystemEngines>());
        for (const char* complaint :
             {"QtWebEngineQuick::initialize()", "should not use it as a QML type", "Not allowed to load"})
            support::allowWarning(complaint);
    }

    QColor colourAtCentre(const QQuickItem& place) const
    {
        return stage().grabWindow().pixelColor(place.mapToScene(place.boundingRect().center()).toPoint());
    }

    std::unique_ptr<video::Engines> simulated;
};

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
    player.setSource(QString(PROBE));
    player.play();
    settle();

    QColor seen;
    ASSERT_TRUE(support::waitUntil([&] {
        seen = colourAtCentre(player);
        return isNear(seen, SEALED) || isNear(seen, OPEN);
    })) << "the page shows "
        << seen.name().toStdString() << ", not its verdict";
    EXPECT_TRUE(isNear(seen, SEALED))
        << "the page could read a file or reach the application: " << seen.name().toStdString();
}

} // namespace
} // namespace controls
