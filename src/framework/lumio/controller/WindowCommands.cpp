/*
 * Opens and closes the pop-up windows of the stage in answer to notifications. Marking and warning
 * share showDialog, which makes a modal window without a close button, whereas an enlarged picture
 * gets an ordinary window. MarkingShowCommand also has the exercise marked and its score written,
 * and the order of its steps matters.
 */
#include "framework/lumio/controller/WindowCommands.h"

#include "framework/common/model/CopyProxy.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/LumioFacade.h"
#include "framework/lumio/model/ExerciseProxy.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/view/marking/MarkingView.h"
#include "framework/lumio/view/warning/WarningView.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TitleWindow.h"

namespace lumio {

namespace {

ui::Stage& stage()
{
    return LumioFacade::getInstance().stage();
}

/// Modal, and closed only by its content.
ui::TitleWindow& showDialog(const QString& styleName, const QString& title, QQuickItem* content)
{
    auto* window = new ui::TitleWindow(styleName);
    window->setObjectName(styleName);
    window->setTitle(title);
    window->setCloseButtonVisible(false);
    window->setContent(content);
    // Shown last, when the title and content are already set.
    stage().popUps().show(window, ui::PopUpManager::Modality::Modal);
    return *window;
}

} // namespace

void MarkingShowCommand::execute(const mvc::Notification& note)
{
    const auto& exercise = note.body(LXNotifications::MARKING_SHOW);
    ExerciseProxy* run = ExerciseProxy::of(exercise);
    // An exercise that is not being run, or has no model, gives nothing to mark, so no window
    // opens and the other pop-ups stay.
    if (!run || !exercise->hasModel())
        return;

    // A gap that is being typed in is submitted as it loses the focus.
    stage().root().forceActiveFocus();
    // Taken after the focus has moved, so that the answer just submitted counts in the mark.
    const auto mark = run->getExerciseMark();
    // Must come before showDialog, because CloseAllPopUpsCommand closes every title window on the
    // stage and would take the marking window too.
    sendNotification(LXNotifications::CLOSE_ALL_POPUPS);

    auto* view = new MarkingView;
    view->exerciseMark = *mark;
    const xml::Node course = proxy<LumioProxy>().selectedCourseNode();
    view->courseClass = course.attribute("class");
    const xml::NodeList courses = course.parent().elements();
    // Zero-based place among the children of the course's parent: the third course gives 2. A
    // course that is not found gives the length of the list.
    view->courseIndex = static_cast<int>(std::ranges::find(courses, course) - courses.begin());
    // Read before writeMark runs below, so that the first showing is not taken for a repeat.
    view->secondTimeShown = run->exerciseMarkWritten();
    ui::TitleWindow& window = showDialog(
        "markingTitleWindow", proxy<common::CopyProxy>().getCopyForId("exerciseMarkingButton"), view);
    window.setClamped(true);
    // The style name is put together from the course class, so a class "a" looks up "aColorDark".
    // The class therefore has to match the names in the style sheet.
    window.setStyle("popUpBarColor", window.getStyle(view->courseClass + "ColorDark"));

    // An exercise without questions still shows its window, but no score is written for it.
    if (exercise->hasQuestions() && !run->exerciseMarkWritten())
        run->writeMark(mark);
    sendNotification(LXNotifications::MARKING_SHOWN, exercise);
}

void WarningShowCommand::execute(const mvc::Notification& note)
{
    auto* view = new WarningView;
    view->type = note.type();
    view->body = note.body(LXNotifications::WARN_DATA_LOSS);
    showDialog("warningTitleWindow", proxy<common::CopyProxy>().getCopyForId("warningWindowCaption"), view);
}

void ImageEnlargeCommand::execute(const mvc::Notification& note)
{
    const EnlargedImage& image = note.body(LXNotifications::IMAGE_ENLARGE);
    // A picture counts as open when some window's content has the same "source" style. Content of
    // another type makes the cast null and is passed over.
    for (const ui::TitleWindow* window : stage().popUps().titleWindows()) {
        if (const auto* open = qobject_cast<ui::SkinnableComponent*>(window->content());
            open && open->styles().value("source") == image.source)
            return;
    }

    auto* picture = new ui::SkinnableComponent;
    picture->setStyleName("enlargedImage");
    picture->setCopySource(&proxy<common::CopyProxy>());
    picture->setStyle("source", image.source);
    picture->setStyle("width", image.width);
    picture->setStyle("height", image.height);

    auto* window = new ui::TitleWindow("feedbackTitleWindow");
    window->setObjectName("imageWindow");
    window->setClamped(true);
    window->setContent(picture);
    // No modality is passed here, unlike in showDialog.
    stage().popUps().show(window);
}

void CloseAllPopUpsCommand::execute(const mvc::Notification&)
{
    // Modal dialogs are closed as well, although they have no close button of their own.
    for (ui::TitleWindow* window : stage().popUps().titleWindows())
        window->close();
}

} // namespace lumio
