/*
 * Links the video sections to the proxies and to score keeping. On registration the shared base
 * hands over the uid lookup and the channels, then turns each videoScore signal into a SCORE_WRITE
 * notification. The two final mediators add what their section needs: a way back when a course
 * starts, or the opening of a chosen item.
 */
#include "app/tolva/view/zone/VideoSectionMediators.h"

#include "framework/common/model/ConfigProxy.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/LumioProxy.h"

namespace tolva {

using namespace lumio::LXNotifications;

void AbstractVideoSectionMediator::onRegister()
{
    ViewMediator::onRegister();
    view().hrefToUidFunction = [](const std::shared_ptr<lumio::Href>& href) {
        return proxy<lumio::LumioProxy>().getExerciseUID(href);
    };
    view().channelCollection = proxy<common::ConfigProxy>().getConfig().channels;
    on(&view(), &AbstractVideoSectionView::videoScore, [](const controls::VideoScoreEvent& event) {
        sendNotification(SCORE_WRITE, std::make_shared<lumio::ExerciseMark>(event.exerciseMark));
    });
}

void AbstractVideoSectionMediator::onRemove()
{
    ViewMediator::onRemove();
    // The selector leaves after its section, when nobody listens any more.
    base::guarded([this] {
        // The mark is fetched from the view directly, not awaited as a signal. It is empty when
        // the skin never supplied a selector, and then nothing is written.
        if (const auto mark = view().getVideoScore())
            sendNotification(SCORE_WRITE, std::make_shared<lumio::ExerciseMark>(*mark));
    });
}

void QuestionZoneVideoSectionMediator::handleNotification(const mvc::Notification& note)
{
    ViewMediator::handleNotification(note);
    // Takes the pushed video page away, so that a newly started course begins on the question
    // zone's first page.
    if (note.is(COURSE_STARTED))
        view().returnToQuestionZone();
}

void AdviceZoneSectionMediator::onRegister()
{
    ViewMediator::onRegister();
    on(&view(), &AdviceZoneSectionView::exerciseSelect,
       [](const xml::Node& item, const QString& attribute) { selectItem(item, attribute); });
}

} // namespace tolva
