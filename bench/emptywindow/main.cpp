#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QSize>

/// What the application's start-up and memory are compared with: `bandwise-empty-window WxH` shows an empty
/// window of that size, as large as the application's.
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
    engine.loadData(QString("import QtQuick\nWindow { width: %1; height: %2; visible: true }")
                        .arg(window.width())
                        .arg(window.height())
                        .toUtf8());
    return QGuiApplication::exec();
}
