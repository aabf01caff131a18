#include "tests/support/Environment.h"
#include "tests/support/Testing.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    const support::Environment environment;
    qputenv("QML_DISABLE_DISK_CACHE", "1");

    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    support::installLogWatcher();
    return RUN_ALL_TESTS();
}
