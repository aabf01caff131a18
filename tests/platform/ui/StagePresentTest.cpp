#include "platform/ui/Stage.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/Testing.h"

#include <QQmlComponent>

namespace {

/// The first frame of a window holds up the main thread until it is drawn; the start goes on sooner when it
/// draws nothing, and the content comes with the next frame.
TEST(StagePresent, DrawsTheFirstFrameBareAndTheContentInTheNext)
{
    support::FakeDevice device;
    ui::Stage stage(device, QUrl("qrc:/qt/qml/Bandwise/Skins/ApplicationStyleSheet.qml"));
    QQmlComponent component(&stage.engine());
    component.setData("import QtQuick\nRectangle { width: 400; height: 300; color: 'red' }", QUrl());
    stage.setContent(qobject_cast<QQuickItem*>(component.create()));

    QList<qreal> drawnOpacities;
    QObject::connect(
        &stage, &QQuickWindow::beforeRendering, &stage,
        [&] { drawnOpacities << stage.contentItem()->opacity(); }, Qt::DirectConnection);
    stage.present();
    ASSERT_TRUE(support::waitUntil([&] { return drawnOpacities.size() >= 2; }));

    EXPECT_EQ(drawnOpacities[0], 0);
    EXPECT_EQ(drawnOpacities[1], 1);
    EXPECT_EQ(stage.grabWindow().pixelColor(10, 10), QColor(Qt::red));
}

} // namespace
