/*
 * Puts one bare item on a new stage as its content and shows the window.
 */
#include "tests/support/StageTest.h"

namespace support {

StageTest::StageTest()
    : m_stage(
          std::make_unique<ui::Stage>(device, QUrl("qrc:/qt/qml/Bandwise/Skins/ApplicationStyleSheet.qml"))),
      m_page(new QQuickItem)
{
    m_stage->setContent(m_page);
    showStage();
}

} // namespace support
