/*
 * Mediates the zone screen and the exercise pop-out, which work together through notifications
 * alone. The zone's course follows the selection in LumioProxy. A show request fills and reveals
 * the panel while the zone hides its selector's info button, and a hide request reverses both. A
 * prepare request has the panel's skin made ahead of its first use.
 */
#include "app/tolva/view/zone/ZoneMediators.h"

#include "app/tolva/TOLVANotifications.h"
#include "app/tolva/view/ScreenMediation.h"
#include "framework/common/model/ConfigProxy.h"
#include "framework/lumio/model/LumioProxy.h"

namespace tolva {

using namespace TOLVANotifications;

void ZoneMediator::onRegister()
{
    ViewMediator::onRegister();
    auto& configProxy = proxy<common::ConfigProxy>();
    handScreenMembers(view());
    const common::DirectStart start = configProxy.getDirectStart();
    view().isDirectLinkStart = !start.isEmpty();
    // A start that names neither a unit nor an exercise points at the course itself. With an
    // exercise, isDirectLinkStart is still true but this is false.
    view().isCourseDirectLink =
        view().isDirectLinkStart && start.unitID.isEmpty() && start.exerciseID.isEmpty();

    on(&view(), &ZoneView::courseSelect, selectCourse);

    const auto followSelection = [this] {
        view().setCourse(proxy<lumio::LumioProxy>().selectedCourseNode());
    };
    on(&proxy<lumio::LumioProxy>(), &lumio::LumioProxy::selectedNodeChanged, followSelection);
    // The signal reports later changes only, so the course that is already selected is fetched by
    // hand.
    followSelection();
}

QStringList ZoneMediator::listNotificationInterests() const
{
    return ViewMediator::listNotificationInterests() << PRACTICE_ZONE_POPUP_SHOW << PRACTICE_ZONE_POPUP_HIDE;
}

void ZoneMediator::handleNotification(const mvc::Notification& note)
{
    ViewMediator::handleNotification(note);
    if (note.is(PRACTICE_ZONE_POPUP_SHOW) || note.is(PRACTICE_ZONE_POPUP_HIDE))
        view().setSelectorInforButtonVisible(note.is(PRACTICE_ZONE_POPUP_HIDE));
}

void PracticeZonePopoutMediator::onRegister()
{
    ViewMediator::onRegister();
    view().setVisible(false);
    on(&view(), &PracticeZonePopoutView::exerciseSelect, [](const xml::Node& exercise) {
        // Sent before the exercise is selected, so that the panel is closed and the zone's info
        // button is back by the time it opens.
        sendNotification(PRACTICE_ZONE_POPUP_HIDE);
        selectItem(exercise);
    });
}

QStringList PracticeZonePopoutMediator::listNotificationInterests() const
{
    return ViewMediator::listNotificationInterests()
           << PRACTICE_ZONE_POPUP_SHOW << PRACTICE_ZONE_POPUP_HIDE << PRACTICE_ZONE_POPUP_PREPARE;
}

void PracticeZonePopoutMediator::handleNotification(const mvc::Notification& note)
{
    ViewMediator::handleNotification(note);
    if (note.is(PRACTICE_ZONE_POPUP_PREPARE)) {
        // A frame later, so that the zone's first frame does not wait on it, and well before a tap.
        device().scheduler->nextFrame(registration(), [this] { view().makeSkin(); });
    } else if (note.is(PRACTICE_ZONE_POPUP_SHOW)) {
        // A show request may come before the prepared frame has run, or with no prepare at all. If
        // the skin exists already, this does nothing.
        view().makeSkin();
        // The notification carries the group's caption as its type and the exercises as its body.
        // They are set before the panel is shown, so that the previous group does not appear
        // first.
        view().setGroup(note.type(), note.body(PRACTICE_ZONE_POPUP_SHOW));
        view().setVisible(true);
    } else if (note.is(PRACTICE_ZONE_POPUP_HIDE)) {
        view().setVisible(false);
    }
}

} // namespace tolva
