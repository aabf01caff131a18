/*
 * Opens the ending screen's two web pages with the target "_self".
 */
#include "framework/lumio/view/ending/EndingView.h"

#include "framework/common/vo/config/Config.h"
#include "platform/device/Device.h"

namespace lumio {

void EndingView::openQuestionnaire()
{
    // The leading slash replaces any path that remoteDomain has.
    const QUrl page = QUrl(config->remoteDomain).resolved(QUrl("/questionnaire/pkvv2feedback.php"));
    device().urlOpener->open(page.toString(), "_self");
}

void EndingView::openMore()
{
    openCopyLink("moreURL", "_self");
}

} // namespace lumio
