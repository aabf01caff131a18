#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSize>
#include <QUrl>

#include <cstdio>

/// What the application's start-up and memory are compared with: `bandwise-empty-window WxH` shows an empty
/// window of that size, as large as the application's, and writes "First frame shown" once its first frame
/// is on the screen. Qt's own log of the frames does not tell: the render thread's first turn skips drawing
/// while the window is not yet ready, and logs that as a frame rendered all the same.
///
/// `bandwise-empty-window WxH PICTURE` draws the least that a screen of the application does in the same
/// window: one rounded rectangle with a border, one line of text and that picture.
int main(int argc, char* argv[])
{
    const QGuiApplication application(argc, argv);
    const QStringList size = QCoreApplication::arguments().value(1).split('x');
    const QSize window(size.value(0).toInt(), size.value(1).toInt());
    if (window.isEmpty()) {
        qCritical("Give the window's size as WxH, such as 1280x800");
        return EXIT_FAILURE;
    }
    const QString picture = QCoreApplication::arguments().value(2);
    const QString content = picture.isEmpty() ? QString()
                                              : QString(R"(
                Rectangle {
                    x: 40; y: 40; width: 480; height: 96; radius: 12
                    color: "#f5f2ea"; border.color: "#17324d"; border.width: 2
                }
                Text { x: 40; y: 168; font.pixelSize: 24; textFormat: Text.PlainText; text: "Sign in to your course" }
                Image { x: 40; y: 232; source: "%1" })")
                                                    .arg(QUrl::fromLocalFile(picture).toString());
    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, [](QObject* created) {
        if (auto* shown = qobject_cast<QQuickWindow*>(created)) {
            // Sent by the thread that draws, as soon as the frame has been handed to the display.
            QObject::connect(
                shown, &QQuickWindow::frameSwapped, shown, [] { std::fputs("First frame shown\n", stderr); },
                static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
        }
    });
    engine.loadData(QString("import QtQuick\nWindow { width: %1; height: %2; visible: true\n%3 }")
                        .arg(window.width())
                        .arg(window.height())
                        .arg(content)
                        .toUtf8());
    return QGuiApplication::exec();
}
