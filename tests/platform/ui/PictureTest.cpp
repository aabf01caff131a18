#include "platform/ui/Stage.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/Testing.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQuickItem>

namespace {

/// Each drawing of vector artwork costs as much as the pixels it fills, so a picture is drawn once, at the
/// size at which it is shown, even when that size arrives one side at a time.
TEST(Picture, DrawsItsArtworkOnceAtTheSizeItIsGiven)
{
    support::FakeDevice device;
    ui::Stage stage(device, QUrl("qrc:/qt/qml/Bandwise/Skins/ApplicationStyleSheet.qml"));
    QQmlComponent component(&stage.engine());
    component.setData("import QtQuick\nimport Bandwise.Skins\n"
                      "Item {\n"
                      "  property alias picture: picture\n"
                      "  property var drawn: []\n"
                      "  Picture { id: picture; path: 'tolva/assets/login/sunrise.svg' }\n"
                      "  Connections {\n"
                      "    target: picture.children[0]\n"
                      "    function onStatusChanged() {\n"
                      "      if (target.status === Image.Ready) drawn.push(target.sourceSize)\n"
                      "    }\n"
                      "  }\n"
                      "}",
                      QUrl());
    auto* host = qobject_cast<QQuickItem*>(component.create());
    ASSERT_NE(host, nullptr) << component.errorString().toStdString();
    stage.setContent(host);
    auto* picture = host->property("picture").value<QQuickItem*>();

    picture->setWidth(290);
    picture->setHeight(269);
    const QVariantList drawn = host->property("drawn").toList();
    ASSERT_EQ(drawn.size(), 1) << QDebug::toString(drawn).toStdString();
    EXPECT_EQ(drawn[0].toSize(), QSize(290, 269));

    picture->setSize({145, 135});
    EXPECT_EQ(host->property("drawn").toList().size(), 2) << "drawn again at its new size";
    EXPECT_EQ(host->property("drawn").toList().value(1).toSize(), QSize(145, 135));
    delete host;
}

} // namespace
