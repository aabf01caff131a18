/*
 * Turns an error notification into a modal dialog and keeps track of the ones that are open.
 * ShowErrorCommand lists each error it shows in the shared OpenDialogs, checks new errors against
 * that list, and takes an error off again when its window closes. ErrorView only supplies the
 * texts and passes on the wish to close.
 */
#include "framework/common/view/error/ErrorView.h"

#include "framework/common/CommonNotifications.h"
#include "framework/common/vo/LumioError.h"
#include "framework/lumio/LumioFacade.h"
#include "platform/base/Logger.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TitleWindow.h"

namespace common {

namespace {

const auto logger = base::Logger::of<ShowErrorCommand>();

} // namespace

ErrorView::ErrorView()
{
    setObjectName("errorView");
    // The three text properties notify through textsChanged, so this makes an open dialog read its
    // texts again when the copy changes.
    connect(this, &ErrorView::copyChanged, this, &ErrorView::textsChanged);
}

QString ErrorView::title() const
{
    if (!titleText.isEmpty())
        return titleText;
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

bool ShowErrorCommand::isShown(const std::shared_ptr<LumioError>& error)
{
    // An error without a record says nothing by which two could be told apart.
    return std::ranges::any_of(shared<OpenDialogs>().errors, [&](const std::shared_ptr<LumioError>& open) {
        if (!open)
            return false;
        // With a non-fatal error 101 open, another 101 with the same text is held back, while one
        // with a different text gets its own dialog.
        return open->isFatal || (error && open->errorNumber == error->errorNumber &&
                                 open->errorContext == error->errorContext);
    });
}

void ShowErrorCommand::execute(const mvc::Notification& note)
{
    const auto error = note.body(CommonNotifications::LUMIO_ERROR);
    if (isShown(error)) {
        logger.info("Already shown: {0}", error ? error->errorContext : QString());
        return;
    }
    shared<OpenDialogs>().errors.push_back(error);

    auto* view = new ErrorView;
    view->error = error;
    // The type changes only the title; whether closing ends the application still rests on
    // isFatal.
    if (note.type() == u"warning")
        view->titleCode = "stdWarningTitle";

    auto* window = new ui::TitleWindow("errorTitleWindow");
    window->setContent(view);
    window->setCloseButtonVisible(false);
    base::on(window, &ui::TitleWindow::closed, &facade(), [error] {
        auto& open = shared<OpenDialogs>().errors;
        if (const auto shown = std::ranges::find(open, error); shown != open.end())
            open.erase(shown);
        if (error && error->isFatal)
            sendNotification(CommonNotifications::EXIT);
    });
    lumio::LumioFacade::getInstance().stage().popUps().show(window, ui::PopUpManager::Modality::Modal);
}

} // namespace common
