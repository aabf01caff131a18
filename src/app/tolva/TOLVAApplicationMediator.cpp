/*
 * Follows the start-up state machine and sets the application's state to match. On reaching the
 * title it schedules the direct start for the next frame, which looks up the configured exercise,
 * unit or course in the menu and announces the choice as SELECTED_NODE_CHANGE. While the account
 * loads it may have the login screen prepared, and on logging out it takes the title screen down.
 */
#include "app/tolva/TOLVAApplicationMediator.h"

#include "app/tolva/TOLVAApplication.h"
#include "framework/common/CommonNotifications.h"
#include "framework/common/model/ConfigProxy.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/LXStates.h"
#include "framework/lumio/LumioApplication.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/model/SCORMProxy.h"
#include "framework/lumio/vo/Href.h"
#include "framework/textLayout/vo/XHTML.h"
#include "framework/util/XmlUtils.h"
#include "platform/base/Logger.h"
#include "platform/mvc/StateMachine.h"

namespace tolva {

using common::CommonNotifications::LOGGING_OUT;
using util::XmlUtils::findById;

namespace {

const auto logger = base::Logger::of<TOLVAApplicationMediator>();

} // namespace

TOLVAApplicationMediator::TOLVAApplicationMediator(TOLVAApplication& application)
    : AbstractApplicationMediator(NAME, application), m_application(application)
{
}

QStringList TOLVAApplicationMediator::listNotificationInterests() const
{
    // Only LOGGING_OUT is added here; the handling of CHANGED below relies on the base class to
    // list it.
    return AbstractApplicationMediator::listNotificationInterests() << LOGGING_OUT;
}

void TOLVAApplicationMediator::handleNotification(const mvc::Notification& note)
{
    AbstractApplicationMediator::handleNotification(note);
    if (note.is(mvc::StateMachine::CHANGED))
        onStartupStateChanged(note.type());

    // The screens leave, and write what they still owe, while the menu and the session are still there.
    if (note.is(LOGGING_OUT) && application().currentState() == u"title")
        application().setCurrentState("loading");
}

void TOLVAApplicationMediator::onStartupStateChanged(const QString& state)
{
    using namespace lumio::LXStates;
    // The three loading states share one screen. A state that is not in this table leaves the
    // current screen as it is.
    static const QHash<QString, QString> screens{
        {STATE_LOAD_COPY, "loading"}, {STATE_LOAD_ACCOUNT, "loading"}, {STATE_LOAD_MENU, "loading"},
        {STATE_TITLE, "title"},       {STATE_ENDING, "ending"},        {STATE_NO_NETWORK, "nonetwork"},
    };

    logger.debug("State machine moved into state {0}", state);
    if (screens.contains(state))
        application().setCurrentState(screens[state]);
    // Waits a frame, so that the title state is set before anything is selected.
    if (state == STATE_TITLE)
        device().scheduler->nextFrame(registration(), performDirectStart);

    // The login screen is made while the account is on its way, once the request has left the device, so
    // that it can show as soon as the account has come.
    if (state == STATE_LOAD_ACCOUNT && !proxy<common::ConfigProxy>().mayLogInDirectly()) {
        // Captures the application, not this mediator, and passes it as the context of the
        // callback.
        device().http->afterSending(&m_application,
                                    [&application = m_application] { application.prepareScreen("login"); });
    }
}

void TOLVAApplicationMediator::performDirectStart()
{
    const auto& navigation = proxy<lumio::LumioProxy>();
    const auto menu = navigation.menuXHTML();
    if (!menu)
        return;
    // A copy, because the "rss" case below replaces its unit.
    common::DirectStart start = proxy<common::ConfigProxy>().getDirectStart();

    // The host's bookmark may name any element of the menu, not only an exercise.
    if (const xml::Node exercise =
            start.exerciseID.isEmpty() ? xml::Node() : menu->getElementById(start.exerciseID)) {
        const QString extension =
            navigation.createRelativeHref(lumio::Href::EXERCISE, exercise.attribute("href"))->extension();
        if (extension == u"rss") {
            // Selects nothing yet: the parent unit goes through the unit lookup below, with the
            // group if one is given.
            start.unitID = exercise.parent().attribute("id");
        } else if (extension == u"pdf" || extension == u"png") {
            // Does not return, so the unit or course that `start` names is looked up and selected
            // as well.
            select(exercise);
        } else if (start.scorm && exercise.hasName("exercise") && exercise.hasAttribute("group")) {
            // The host's bookmark names the exercise that was finished last.
            const xml::NodeList group = launchGroup(exercise.parent(), exercise.attribute("group"));
            // The search always succeeds, since the exercise is itself a child of this parent and
            // has this group, so adding one is valid. With a, b and c in the group, b leads to c,
            // and c wraps round to a.
            const auto next = std::find(group.begin(), group.end(), exercise) + 1;
            return select(next == group.end() ? group.front() : *next);
        } else {
            return select(exercise);
        }
    }

    if (const xml::Node unit = findById(menu->xml(), "unit", start.unitID)) {
        // Without a group, `launchGroup()` is not called and the total of exercises stays
        // untouched.
        const xml::NodeList group =
            start.groupID.isEmpty() ? xml::NodeList() : launchGroup(unit, start.groupID);
        // With no exercise to start, the unit's parent is selected instead of the unit. The course
        // ID counts only when no unit was found.
        select(group.empty() ? unit.parent() : group.front());
    } else if (const xml::Node course = findById(menu->xml(), "course", start.courseID)) {
        select(course);
    }
}

xml::NodeList TOLVAApplicationMediator::launchGroup(const xml::Node& unit, const QString& group)
{
    // Filtering keeps the menu's order, so `front()` is the group's first exercise. A group
    // without matches reports a total of 0.
    xml::NodeList exercises = unit.elements("exercise");
    std::erase_if(exercises, [&](const xml::Node& exercise) { return exercise.attribute("group") != group; });
    proxy<lumio::SCORMProxy>().setTotalExercise(static_cast<int>(exercises.size()));
    return exercises;
}

void TOLVAApplicationMediator::select(const xml::Node& node)
{
    sendNotification(lumio::LXNotifications::SELECTED_NODE_CHANGE, node);
}

} // namespace tolva
