#include "app/tolvakite/BandwiseKite.h"
#include "platform/device/Device.h"
#include "platform/ui/Stage.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    // The web view, which is loaded on first use, needs this from the start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The pictures that share a texture are a few small icons; the atlas that Qt sizes by the screen would
    // hold megabytes of them, in graphics memory that a tablet shares with everything else.
    if (qEnvironmentVariableIsEmpty("QSG_ATLAS_WIDTH") && qEnvironmentVariableIsEmpty("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "512");
        qputenv("QSG_ATLAS_HEIGHT", "512");
    }
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("Bandwise");
    QGuiApplication::setApplicationVersion(BANDWISE_VERSION);

    device::Device device = device::makeSystemDevice(device::detectRuntime());
    try {
        const auto stage = tolvakite::BandwiseKite::start(device);
        stage->show();
        return QGuiApplication::exec();
    } catch (const base::Error&) {
        base::logUncaughtError();
        return EXIT_FAILURE;
    }
}
