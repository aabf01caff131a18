#include "framework/common/view/error/ErrorView.h"

#include "framework/common/CommonNotifications.h"
#include "framework/common/vo/LumioError.h"
#include "framework/lumio/LumioFacade.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TitleWindow.h"

namespace common {

ErrorView::ErrorView()
{
    setObjectName("errorView");
    connect(this, &ErrorView::copyChanged, this, &ErrorView::textsChanged);
}

QString ErrorView::title() const
{
    return isCopyLoaded() ? copy(titleCode) : "There is a problem...";
}

QString ErrorView::message() const
{
    return error ? error->errorContext : QString();
}

QString ErrorView::closeLabel() const
{
    return isCopyLoaded() ? copy("closeButton") : "OK";
}

void ErrorView::close()
{
    dispatch(*this, ui::CloseEvent{});
}

void ShowErrorCommand::execute(const mvc::Notification& note)
{
    const auto error = note.body(CommonNotifications::LUMIO_ERROR);
    auto* view = new ErrorView;
    view->error = error;
    if (note.type() == u"warning")
        view->titleCode = "stdWarningTitle";

    auto* window = new ui::TitleWindow("errorTitleWindow");
    window->setContent(view);
    window->setCloseButtonVisible(false);
    base::on(window, &ui::TitleWindow::closed, &facade(), [error] {
        if (error && error->isFatal)
            sendNotification(CommonNotifications::EXIT);
    });
    lumio::LumioFacade::getInstance().stage().popUps().show(window, ui::PopUpManager::Modality::Modal);
}

} // namespace common
