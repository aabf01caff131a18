#include "tests/support/Testing.h"

#include <QGuiApplication>
#include <QTemporaryDir>

int main(int argc, char* argv[])
{
    // A test that needs a real display or a sound server is started with these two set.
    if (!qEnvironmentVariableIsSet("BANDWISE_TEST_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    qputenv("PULSE_SERVER", qEnvironmentVariable("BANDWISE_TEST_PULSE", "unix:/nonexistent").toUtf8());

    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "Europe/London");

    testing::InitGoogleMock(&argc, argv);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QGuiApplication application(argc, argv);
    support::installLogWatcher();
    return RUN_ALL_TESTS();
}
