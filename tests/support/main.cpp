#include "platform/ui/RenderSettings.h"
#include "platform/ui/SharedContext.h"
#include "tests/support/Environment.h"
#include "tests/support/Testing.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    const support::Environment environment;
    const QTemporaryDir qmlCache;
    qputenv("QML_DISK_CACHE_PATH", qmlCache.path().toUtf8());

    testing::InitGoogleMock(&argc, argv);
    // As the application does: Qt reads some of them only once, when the first window asks for a frame.
    ui::applyRenderSettings();
    const QGuiApplication application(argc, argv);
    // As the application does, for the web view.
    const ui::SharedContext sharedContext;
    support::installLogWatcher();
    return RUN_ALL_TESTS();
}
