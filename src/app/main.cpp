#include "app/tolvakite/BandwiseKite.h"
#include "platform/device/Device.h"
#include "platform/ui/RenderSettings.h"
#include "platform/ui/SharedContext.h"
#include "platform/ui/Stage.h"

#include <QGuiApplication>

#include <cstring>

namespace {

void nameTheApplication()
{
    QCoreApplication::setApplicationName("Bandwise");
    QCoreApplication::setApplicationVersion(BANDWISE_VERSION);
}

/// Help and version are answered before a window system is needed, so that they also work without a display.
bool asksOnlyAboutItself(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-h", "-?", "--help", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (asksOnlyAboutItself(argc, argv)) {
        const QCoreApplication application(argc, argv);
        nameTheApplication();
        device::detectRuntime();
    }

    ui::applyRenderSettings();
    const QGuiApplication application(argc, argv);
    nameTheApplication();

    // Refusing a bad option ends the process, which must not happen while the driver starts.
    device::Device device = device::makeSystemDevice(device::detectRuntime());
    // The web view, which is loaded on first use, needs it from the start.
    const ui::SharedContext sharedContext;
    try {
        const auto stage = tolvakite::BandwiseKite::start(device);
        stage->present();
        return QGuiApplication::exec();
    } catch (const base::Error&) {
        base::logUncaughtError();
        return EXIT_FAILURE;
    }
}
