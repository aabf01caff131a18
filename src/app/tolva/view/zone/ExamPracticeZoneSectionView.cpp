/*
 * Turns the course's "exam-practice" items into test pages or, for a speaking course, hands them
 * to the speaking test part. Each courseChanged stops sound and timers, reloads the tests and
 * emits pagesChanged, the signal on which the skin rereads pages, scroll position and texts. The
 * mediator copies the direct start into the view when it registers, and passes a chosen test on to
 * selectItem.
 */
#include "app/tolva/view/zone/ExamPracticeZoneSectionView.h"

#include "app/tolva/view/MenuQueries.h"
#include "app/tolva/view/zone/TestPages.h"
#include "app/tolva/view/zone/speakingtest/SpeakingTestView.h"
#include "framework/common/model/ConfigProxy.h"
#include "framework/lumio/view/timer/TimerComponent.h"
#include "framework/textLayout/components/AudioPlayer.h"

namespace tolva {

ExamPracticeZoneSectionView::ExamPracticeZoneSectionView()
{
    base::on(this, &AbstractZoneSectionView::courseChanged, this, [this] { onCourseChanged(); });
}

void ExamPracticeZoneSectionView::onCourseChanged()
{
    // Stopped before the tests are replaced, so that a recording or timer of the former course
    // does not run on under the new pages.
    stopAllAudio();
    m_tests = zoneItems(course(), "exam-practice");
    // Exactly one of the two lists gets the items. For speaking the swap moves them to the cards
    // and leaves no test pages; for any other class the cards stay empty, which also clears the
    // speaking test of an earlier course.
    xml::NodeList cards;
    if (courseClass() == u"speaking")
        m_tests.swap(cards);
    if (auto* speakingTest = part<SpeakingTestView>("speakingTestView"))
        speakingTest->setTestXMLListCollection(cards);
    emit pagesChanged();
}

void ExamPracticeZoneSectionView::onRemovedFromStage()
{
    AbstractZoneSectionView::onRemovedFromStage();
    stopAllAudio();
}

void ExamPracticeZoneSectionView::stopAllAudio()
{
    textLayout::AudioPlayer::stopAllAudio(stage());
    for (const char* name : {"readingTimer", "writingTimer"}) {
        if (auto* timer = part<lumio::TimerComponent>(name))
            timer->stopTimer();
    }
}

QVariant ExamPracticeZoneSectionView::pages() const
{
    return pagesOf(m_tests, contentPath());
}

int ExamPracticeZoneSectionView::pageToScroll() const
{
    return pageOfTest(m_tests, exerciseID);
}

QString ExamPracticeZoneSectionView::examZoneInstructionText() const
{
    return copy(courseClass() == u"listening" ? "examZoneInstructionLabel1" : "examZoneInstructionLabel2");
}

QString ExamPracticeZoneSectionView::contentPath() const
{
    return config ? config->paths.content : QString();
}

QUrl ExamPracticeZoneSectionView::thumbnail(const QString& kind, int page) const
{
    // Pages count from 0 but the picture files from 1: kind "key" on page 0 of a "listening"
    // course gives a name ending in testpracticekey_listening1.png. A page outside the tests gives
    // an empty URL.
    if (page < 0 || page >= std::ssize(m_tests))
        return {};
    const QString folder = config->assetFolderFor(copyProvider()->getDefaultLanguageCode());
    return folder + "testpractice" + kind + '_' + courseClass() + QString::number(page + 1) + ".png";
}

void ExamPracticeZoneSectionView::choose(int page, const QString& attribute)
{
    if (page >= 0 && page < std::ssize(m_tests))
        emit exerciseSelect(m_tests[page], attribute);
}

void ExamPracticeZoneSectionMediator::onRegister()
{
    ViewMediator::onRegister();
    on(&view(), &ExamPracticeZoneSectionView::exerciseSelect, selectItem);
    const common::DirectStart start = proxy<common::ConfigProxy>().getDirectStart();
    // A start may name no exercise. This flag is then true while exerciseID is empty, so paging
    // stays unlocked and pageToScroll gives the first page.
    view().isDirectLinkStart = !start.isEmpty();
    view().exerciseID = start.exerciseID;
}

} // namespace tolva
