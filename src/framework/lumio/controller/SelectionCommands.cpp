/*
 * Turns requests to move through the course menu into changes of the selection that LumioProxy
 * holds. Next and previous become an offset of 1 or -1, the offset becomes a target node, and
 * SelectedNodeChangeCommand selects that node and reports it with SELECTED_NODE_CHANGED. The
 * offset and restart commands first ask the running exercise for leave, and go no further if it
 * refuses.
 */
#include "framework/lumio/controller/SelectionCommands.h"

#include "framework/common/CommonNotifications.h"
#include "framework/common/model/ConfigProxy.h"
#include "framework/harrowby/SCORM.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/ExerciseProxy.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/model/SCORMProxy.h"
#include "framework/lumio/vo/Href.h"
#include "platform/base/Logger.h"
#include "platform/mvc/Facade.h"

namespace lumio {

namespace {

const auto logger = base::Logger::of<SelectedNodeChangeCommand>();

} // namespace

bool prepareToLeaveExercise(mvc::Facade& facade, const mvc::Notification& step)
{
    ExerciseProxy* running = ExerciseProxy::current();
    // The whole notification is handed over, so a step that is repeated after a warning still has
    // its own body, such as the offset.
    if (!running || !running->attemptToLeaveExercise(step))
        return false;
    // Reached only after the exercise has agreed, so a refused step leaves the pop-ups open.
    facade.sendNotification(LXNotifications::CLOSE_ALL_POPUPS);
    return true;
}

void SelectedNodeChangeCommand::execute(const mvc::Notification& note)
{
    auto& navigation = proxy<LumioProxy>();
    // A screen can still be tapped for a moment after signing out has dropped the menu.
    if (!navigation.menuXHTML())
        return;

    const xml::Node node = note.body(LXNotifications::SELECTED_NODE_CHANGE);
    // The notification type names the attribute that holds the file. Without a type it is "href".
    if (node.hasName("exercise"))
        return openItem(node, note.type().isEmpty() ? "href" : note.type());

    // A menu node passes through without being stored: the selection stays as it was and
    // SELECTED_NODE_CHANGED is still sent. Nodes of other kinds are ignored.
    if (node.hasName("course") || node.hasName("unit"))
        navigation.setSelectedNode(node);
    else if (!node.hasName("menu"))
        return;

    // Both course notifications go out after the selection is stored, so their receivers already
    // find the new course in LumioProxy, and before the general SELECTED_NODE_CHANGED.
    if (node.hasName("course")) {
        sendNotification(LXNotifications::COURSE_START, node);
        sendNotification(LXNotifications::COURSE_STARTED, node);
    }
    sendNotification(LXNotifications::SELECTED_NODE_CHANGED, node);
}

void SelectedNodeChangeCommand::openItem(const xml::Node& item, const QString& attribute)
{
    auto& navigation = proxy<LumioProxy>();
    const auto href = navigation.createRelativeHref(Href::EXERCISE, item.attribute(attribute));
    const QString extension = href->extension();
    if (extension == "xml") {
        // The attribute is stored with the node, because ExerciseRestartCommand needs both to open
        // the same file again.
        navigation.setSelectedNode(item, attribute);
        sendNotification(LXNotifications::SELECTED_NODE_CHANGED, item);
    } else if (extension == "pdf") {
        sendNotification(LXNotifications::PDF_SHOW, href);
    } else if (extension == "png") {
        sendNotification(LXNotifications::IMAGE_SHOW, href);
    } else {
        logger.error("Attempt to load href with unknown extension {0} - {1}", extension, href->toString());
    }
}

void SelectedNodeUpCommand::execute(const mvc::Notification&)
{
    // With nothing selected no request is sent. Otherwise the parent goes through the normal
    // selection path, so going up from a unit to its course also sends the course notifications.
    if (const xml::Node selected = proxy<LumioProxy>().selectedNode())
        sendNotification(LXNotifications::SELECTED_NODE_CHANGE, selected.parent());
}

void ExerciseShowNextCommand::execute(const mvc::Notification&)
{
    sendNotification(LXNotifications::EXERCISE_SHOW_OFFSET, 1);
}

void ExerciseShowPreviousCommand::execute(const mvc::Notification&)
{
    sendNotification(LXNotifications::EXERCISE_SHOW_OFFSET, -1);
}

void ExerciseShowOffsetCommand::execute(const mvc::Notification& note)
{
    // Asked before the target is looked up, so a refusal also holds back the end of the run and
    // the step up to the parent.
    if (!prepareToLeaveExercise(facade(), note))
        return;

    const int offset = note.body(LXNotifications::EXERCISE_SHOW_OFFSET);
    if (const xml::Node target = proxy<LumioProxy>().getExerciseNodeWithOffset(offset))
        sendNotification(LXNotifications::SELECTED_NODE_CHANGE, target);
    else if (isRunOver())
        endRun();
    else
        sendNotification(LXNotifications::SELECTED_NODE_UP);
}

/// The learner has gone through the whole launch, and the host learns of it as at a sign-out.
void ExerciseShowOffsetCommand::endRun()
{
    // The exercise is stopped before the SCORM session is terminated. EXITED comes last, and takes
    // the start-up state machine from STATE_TITLE to STATE_ENDING.
    if (proxy<LumioProxy>().currentExercise())
        sendNotification(LXNotifications::EXERCISE_STOP);
    if (proxy<common::ConfigProxy>().getConfig().scorm)
        proxy<SCORMProxy>().terminate();
    sendNotification(common::CommonNotifications::EXITED);
}

bool ExerciseShowOffsetCommand::isRunOver()
{
    auto& config = proxy<common::ConfigProxy>();
    const harrowby::SCORM* host = proxy<SCORMProxy>().scorm();
    // Under a host its launch data decides, and a host without launch data counts as an empty
    // start. The configuration's own direct start is consulted only when there is no host.
    const common::DirectStart start =
        host ? host->launchData.value_or(common::DirectStart()) : config.getDirectStart();

    // The two exam modules hand out exercises by the group, other products by the unit.
    const bool hasGroups = config.getProductCode() == "52" || config.getProductCode() == "53";
    // A launch that named an exercise, or the group or unit that suits the product, is over when
    // no target is left. For product "52" with only a unitID the result is false, because groupID
    // is the field that counts there.
    return !start.exerciseID.isEmpty() || !(hasGroups ? start.groupID : start.unitID).isEmpty();
}

void ExerciseRestartCommand::execute(const mvc::Notification& note)
{
    if (!prepareToLeaveExercise(facade(), note))
        return;

    // Without a selection the exercise screen drops its document, so it loads the exercise afresh.
    auto& navigation = proxy<LumioProxy>();
    // The node and its attribute are copied out before the selection is emptied, since they could
    // not be read from it afterwards.
    const xml::Node exercise = navigation.selectedNode();
    const QString attribute = navigation.selectedAttribute();
    navigation.setSelectedNode({});
    sendNotification(LXNotifications::SELECTED_NODE_CHANGE, exercise, attribute);
}

} // namespace lumio
