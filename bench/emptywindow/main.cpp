#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSize>

#include <cstdio>

/// What the application's start-up and memory are compared with: `bandwise-empty-window WxH` shows an empty
/// window of that size, as large as the application's, and writes "First frame shown" once its first frame
/// is on the screen. Qt's own log of the frames does not tell: the render thread's first turn skips drawing
/// while the window is not yet ready, and logs that as a frame rendered all the same.
int main(int argc, char* argv[])
{
    const QGuiApplication application(argc, argv);
    const QStringList size = QCoreApplication::arguments().value(1).split('x');
    const QSize window(size.value(0).toInt(), size.value(1).toInt());
    if (window.isEmpty()) {
        qCritical("Give the window's size as WxH, such as 1280x800");
        return EXIT_FAILURE;
    }
    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, [](QObject* created) {
        if (auto* shown = qobject_cast<QQuickWindow*>(created)) {
            // Sent by the thread that draws, as soon as the frame has been handed to the display.
            QObject::connect(
                shown, &QQuickWindow::frameSwapped, shown, [] { std::fputs("First frame shown\n", stderr); },
                static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
        }
    });
    engine.loadData(QString("import QtQuick\nWindow { width: %1; height: %2; visible: true }")
                        .arg(window.width())
                        .arg(window.height())
                        .toUtf8());
    return QGuiApplication::exec();
}
