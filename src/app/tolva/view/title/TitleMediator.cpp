/*
 * Links the title screen to the application. Registration gives the view its configuration values
 * and turns its signals into notifications. In the other direction, each change of the selected
 * node is passed to the view, which picks its state and information text from it.
 */
#include "app/tolva/view/title/TitleMediator.h"

#include "app/tolva/Exam.h"
#include "app/tolva/TOLVANotifications.h"
#include "app/tolva/view/ScreenMediation.h"
#include "framework/common/CommonNotifications.h"
#include "framework/common/model/ConfigProxy.h"
#include "framework/common/model/LoginProxy.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/controller/SelectionCommands.h"

namespace tolva {

using namespace lumio::LXNotifications;

void TitleMediator::onRegister()
{
    ViewMediator::onRegister();
    auto& configProxy = proxy<common::ConfigProxy>();
    handScreenMembers(view());
    view().configID = configProxy.getConfig().configID;
    // A product code that is already set stays; only an empty one becomes the academic module.
    if (view().productCode().isEmpty())
        view().setProductCode(TOLVAApplication::ACADEMIC_MODULE);
    const common::DirectStart start = configProxy.getDirectStart();
    // Either id alone makes a direct start, and TitleView::goBackToMenu then logs out instead of
    // going up to the menu.
    view().isDirectStartEx = !start.exerciseID.isEmpty() || !start.groupID.isEmpty();

    on(&view(), &TitleView::logout, [] { sendNotification(common::CommonNotifications::LOGOUT); });
    on(&view(), &TitleView::backToMenu, [] {
        // If prepareToLeaveExercise returns false, this handler sends nothing.
        if (lumio::prepareToLeaveExercise(facade(), SELECTED_NODE_UP))
            sendNotification(SELECTED_NODE_UP);
    });
    on(&view(), &TitleView::registerForExam, [this] {
        sendNotification(TOLVANotifications::TOLVA_REGISTER,
                         Exam::registrationUrl(view().config->registerURL));
    });
}

QStringList TitleMediator::listNotificationInterests() const
{
    // The new interest is added to the base class's list, whose notifications handleNotification
    // still passes on.
    return ViewMediator::listNotificationInterests() << SELECTED_NODE_CHANGED;
}

void TitleMediator::handleNotification(const mvc::Notification& note)
{
    ViewMediator::handleNotification(note);
    if (note.is(SELECTED_NODE_CHANGED)) {
        view().setSelectedNode(note.body(SELECTED_NODE_CHANGED));
        view().getCourseClass(note.body(SELECTED_NODE_CHANGED));
    }
}

} // namespace tolva
