#include "tests/support/StageTest.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace support {

StageTest::StageTest()
    : m_stage(
          std::make_unique<ui::Stage>(device, QUrl("qrc:/qt/qml/Bandwise/Skins/ApplicationStyleSheet.qml"))),
      m_page(new QQuickItem)
{
    m_stage->setContent(m_page);
    showStage();
}

QQuickItem& StageTest::showQml(const QString& source)
{
    QQmlComponent component(&stage().engine());
    component.setData("import QtQuick; import Bandwise.Platform; import Bandwise.Framework;"
                      "import Bandwise.App; import Bandwise.Skins\n" +
                          source.toUtf8(),
                      QUrl("qrc:/Test.qml"));
    auto* item = qobject_cast<QQuickItem*>(component.create());
    if (!item)
        throw base::Error(component.errorString());
    return show(item);
}

} // namespace support
