/*
 * Hands the menu's address to a view on registration and turns choices in it into
 * SELECTED_NODE_CHANGE notifications.
 */
#include "app/tolva/view/MenuMediator.h"

#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/DataProxy.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/textLayout/vo/XHTML.h"

namespace tolva {

void MenuMediator::onRegister()
{
    LumioMediator::onRegister();
    if (const auto menu = proxy<lumio::LumioProxy>().menuXHTML())
        view().setHref(menu->href());
}

void MenuMediator::selectCourse(const xml::Node& course)
{
    sendNotification(lumio::LXNotifications::SELECTED_NODE_CHANGE, course);
    // Set after sending, so a handler that runs during the send does not yet find this class here.
    proxy<lumio::DataProxy>().set(lumio::DataProxy::CURRENT_COURSE_CLASS, course.attribute("class"));
}

void MenuMediator::selectItem(const xml::Node& item, const QString& attribute)
{
    // The attribute's name travels as the notification's type.
    sendNotification(lumio::LXNotifications::SELECTED_NODE_CHANGE, item, attribute);
}

} // namespace tolva
