#include "platform/device/Device.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("Bandwise");
    QGuiApplication::setApplicationVersion(BANDWISE_VERSION);

    const device::Device device = device::makeSystemDevice(device::detectRuntime());
    return QGuiApplication::exec();
}
