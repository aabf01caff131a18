/*
 * Supplies the progress views with data from the proxies as they register, and passes the
 * learner's choices back. A chosen course is stored in the data proxy, and a change notification
 * for that key updates the course view. A chosen country starts a remote request whose answer goes
 * straight to the comparison view.
 */
#include "framework/lumio/view/progress/ProgressMediators.h"

#include "framework/common/CommonNotifications.h"
#include "framework/common/model/ConfigProxy.h"
#include "framework/common/model/CopyProxy.h"
#include "framework/common/model/LoginProxy.h"
#include "framework/common/vo/manageable/User.h"
#include "framework/delegates/RemoteDelegate.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/DataProxy.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/textLayout/vo/XHTML.h"

namespace lumio {

void ProgressMenuMediator::onRegister()
{
    LumioMediator::onRegister();
    // With no menu loaded, the view's address is left as it is.
    if (const auto menu = proxy<LumioProxy>().menuXHTML())
        view().setHref(menu->href());
}

void ProgressMediator::onRegister()
{
    ViewMediator::onRegister();
    const auto user = proxy<common::LoginProxy>().user();
    // Having no user at all counts as anonymous.
    view().setAnonymousUser(!user || user->isAnonymous());
}

void ProgressCourseMediator::onRegister()
{
    ViewMediator::onRegister();
    const QString courseClass = proxy<DataProxy>().getString(DataProxy::CURRENT_COURSE_CLASS);
    // A course class that was never set may come back as a null string; the view is given an empty
    // one instead.
    view().setCourseClass(courseClass.isNull() ? "" : courseClass);
    on(&view(), &ProgressCourseView::courseSelect, [](const QString& courseClass) {
        proxy<DataProxy>().set(DataProxy::CURRENT_COURSE_CLASS, courseClass);
    });
}

QStringList ProgressCourseMediator::listNotificationInterests() const
{
    return ViewMediator::listNotificationInterests() << LXNotifications::DATA_CHANGED;
}

void ProgressCourseMediator::handleNotification(const mvc::Notification& note)
{
    ViewMediator::handleNotification(note);
    // The same notification serves other data keys, so its type must be checked before the body is
    // taken for a course class.
    if (note.is(LXNotifications::DATA_CHANGED) && note.type() == DataProxy::CURRENT_COURSE_CLASS)
        view().setCourseClass(note.body(LXNotifications::DATA_CHANGED));
}

void ProgressCompareMediator::onRegister()
{
    ViewMediator::onRegister();
    if (const auto user = proxy<common::LoginProxy>().user())
        view().userCountry = user->country;
    view().isPlatformTablet = proxy<common::ConfigProxy>().isPlatformTablet();
    on(&view(), &ProgressCompareView::countrySelect,
       [this](const QString& country) { requestSummaries(country); });
}

void ProgressCompareMediator::onRemove()
{
    // Dropped before the base class takes the mediator down, because the result handler uses this
    // mediator and its view.
    m_request.reset();
    ViewMediator::onRemove();
}

void ProgressCompareMediator::requestSummaries(const QString& country)
{
    // Replacing the owner of the previous request drops its answer.
    m_request = std::make_unique<QObject>();
    // Capturing this is sound only because the request is tied to m_request, which goes when the
    // mediator is removed.
    const auto onResult = [this](const amf::Value& result) { view().setEveryoneCourseSummaries(result); };
    const auto onFault = [](const amf::Fault&) {
        sendNotification(common::CommonNotifications::LUMIO_ERROR,
                         proxy<common::CopyProxy>().getLumioErrorForId("errorCantLoadEveryoneSummary"));
    };
    // The new owner must exist by now. If a second country is picked while the first is pending,
    // only the second answer reaches the view, in whatever order the replies arrive.
    delegates::RemoteDelegate("getEveryoneSummary", {view().productCode(), country})
        .execute(m_request.get(), {onResult, onFault});
}

} // namespace lumio
