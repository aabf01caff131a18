/*
 * Connects the sections of a zone screen to the application's notifications. The abstract mediator
 * copies the platform flags to its view on registration and passes on the body of each course
 * notification; the question and practice mediators build on it through their `ViewMediator` base
 * and add what their own views need. The practice section's popup is driven through notifications:
 * prepared on registration, shown when the view asks for it, and hidden on removal.
 */
#include "app/tolva/view/zone/ZoneSectionMediators.h"

#include "app/tolva/TOLVANotifications.h"
#include "framework/common/model/ConfigProxy.h"
#include "framework/lumio/LXNotifications.h"

namespace tolva {

using lumio::LXNotifications::COURSE_STARTED;
using namespace TOLVANotifications;

void AbstractZoneSectionMediator::onRegister()
{
    ViewMediator::onRegister();
    const auto& configProxy = proxy<common::ConfigProxy>();
    view().isPlatformiPad = configProxy.isPlatformiPad();
    view().isPlatformTablet = configProxy.isPlatformTablet();
}

QStringList AbstractZoneSectionMediator::listNotificationInterests() const
{
    return ViewMediator::listNotificationInterests() << COURSE_STARTED;
}

void AbstractZoneSectionMediator::handleNotification(const mvc::Notification& note)
{
    ViewMediator::handleNotification(note);
    if (note.is(COURSE_STARTED))
        view().setCourse(note.body(COURSE_STARTED));
}

void QuestionZoneSectionMediator::onRegister()
{
    ViewMediator::onRegister();
    on(&view(), &QuestionZoneSectionView::exerciseSelect, [](const xml::Node& item) { selectItem(item); });
}

void PracticeZoneSectionMediator::onRegister()
{
    ViewMediator::onRegister();
    sendNotification(PRACTICE_ZONE_POPUP_PREPARE);
    on(&view(), &PracticeZoneSectionView::exercisesShow,
       [](const xml::NodeList& exercises, const QString& caption) {
           sendNotification(PRACTICE_ZONE_POPUP_SHOW, exercises, caption);
       });
}

void PracticeZoneSectionMediator::onRemove()
{
    ViewMediator::onRemove();
    sendNotification(PRACTICE_ZONE_POPUP_HIDE);
}

QStringList PracticeZoneSectionMediator::listNotificationInterests() const
{
    // Extends the inherited list instead of replacing it; without the base's entries a chosen
    // course would no longer reach this view.
    return ViewMediator::listNotificationInterests() << PRACTICE_ZONE_POPUP_HIDE;
}

void PracticeZoneSectionMediator::handleNotification(const mvc::Notification& note)
{
    ViewMediator::handleNotification(note);
    // Otherwise the group of an opened PDF would stay selected, and could not be chosen again.
    if (note.is(PRACTICE_ZONE_POPUP_HIDE))
        view().clearSelection();
}

} // namespace tolva
