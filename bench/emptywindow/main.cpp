#include <QGuiApplication>
#include <QQmlApplicationEngine>

/// What the application's start-up and memory are compared with.
int main(int argc, char* argv[])
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 1024; height: 768; visible: true }");
    return QGuiApplication::exec();
}
