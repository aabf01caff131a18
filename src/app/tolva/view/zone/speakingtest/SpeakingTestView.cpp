/*
 * Runs a timed speaking test on one of a row of cards. `start` moves the view from choosing to
 * planning, and the timer's signals then carry it through speaking and the closing cue to the
 * reflection; `back` returns it to choosing from whatever phase it is in. Where the skin has a
 * recorder, recording starts when planning ends, and the view's signals have the mediator call the
 * recorder's proxy before it starts and when it is dropped.
 */
#include "app/tolva/view/zone/speakingtest/SpeakingTestView.h"

#include "app/tolva/view/zone/TestPages.h"
#include "framework/common/model/ConfigProxy.h"
#include "framework/lumio/model/AudioProxy.h"
#include "framework/lumio/view/recorder/RecorderView.h"
#include "framework/lumio/view/recorder/WaveformView.h"
#include "framework/lumio/view/timer/TimerComponent.h"
#include "framework/textLayout/components/AudioPlayer.h"
#include "framework/util/StateUtil.h"

namespace tolva {

using lumio::TimerComponent;

SpeakingTestView::SpeakingTestView()
{
    util::StateUtil::addStates(*this, {"normalState", "testState"}, true);
}

void SpeakingTestView::setTestXMLListCollection(const xml::NodeList& cards)
{
    // Ends a running test while the old list is still in place, since `m_startedCard` is an index
    // into it.
    back();
    m_testXMLListCollection = cards;
    emit cardsChanged();
    emit pageToScrollChanged();
}

void SpeakingTestView::setExerciseID(const QString& id)
{
    base::assign(this, m_exerciseID, id, &SpeakingTestView::pageToScrollChanged);
}

QVariant SpeakingTestView::cards() const
{
    return pagesOf(m_testXMLListCollection);
}

int SpeakingTestView::pageToScroll() const
{
    return isDirectLinkStart ? pageOfTest(m_testXMLListCollection, m_exerciseID) : 0;
}

QString SpeakingTestView::contentPath() const
{
    return config ? config->paths.content : QString();
}

QString SpeakingTestView::assetFolder() const
{
    return config && copyProvider() ? config->assetFolderFor(copyProvider()->getDefaultLanguageCode())
                                    : QString();
}

void SpeakingTestView::onSkinAttached()
{
    m_timer = part<TimerComponent>("timer");
    // Without a timer part, no signal moves a started test beyond planning.
    if (!m_timer)
        return;
    base::on(m_timer, &TimerComponent::timerFirstSectionComplete, this, [this] { onPlanningOver(); });
    base::on(m_timer, &TimerComponent::timerComplete, this, [this] { onSpeakingOver(); });
    base::on(m_timer, &TimerComponent::lastAudioComplete, this, [this] {
        emit flipToReflectionEvent();
        setPhase(Phase::Reflection);
    });
}

lumio::WaveformView* SpeakingTestView::waveform() const
{
    const auto* recorder = part<lumio::RecorderView>("recorderView");
    return recorder ? recorder->recordWaveformView() : nullptr;
}

void SpeakingTestView::setPhase(Phase phase)
{
    // The state is set first, so that listeners of `phaseChanged` find it already matching.
    setState(phase == Phase::Choosing ? "normalState" : "testState");
    base::assign(this, m_phase, phase, &SpeakingTestView::phaseChanged);
}

void SpeakingTestView::start(int card)
{
    // Ignores a second tap during a test and an index outside the list: with three cards only 0 to
    // 2 pass.
    if (m_phase != Phase::Choosing || card < 0 || card >= std::ssize(m_testXMLListCollection))
        return;

    textLayout::AudioPlayer::stopAllAudio(stage());
    setExitSpeaking(false);
    // Set before `setPhase`, because this property is announced by `phaseChanged`.
    m_startedCard = card;
    setPhase(Phase::Planning);
    emit exerciseSelect(m_testXMLListCollection[card], "href");
    device().scheduler->nextFrame(this, [this, card] {
        // The card on show, which is the one that was tapped unless the list has not scrolled to it.
        const bool isShown =
            m_selectedPageNumber >= 0 && m_selectedPageNumber < std::ssize(m_testXMLListCollection);
        m_testXML = m_testXMLListCollection[isShown ? m_selectedPageNumber : card];
        // `back` may have ended the test before this frame came; the timer must not start then.
        if (m_phase == Phase::Planning && m_timer)
            m_timer->start();
    });
}

void SpeakingTestView::onPlanningOver()
{
    setPhase(Phase::Speaking);
    if (lumio::WaveformView* control = waveform()) {
        // Emitted before `record`, so that the mediator sets the recording aside before a new one
        // begins.
        emit recordingAboutToStart();
        control->setRecordHide(false);
        control->isSaveEnabled = false;
        control->record();
    }
}

void SpeakingTestView::onSpeakingOver()
{
    setPhase(Phase::Complete);
    if (lumio::WaveformView* control = waveform()) {
        control->setRecordHide(true);
        control->stop();
    }
}

void SpeakingTestView::setExitSpeaking(bool exit)
{
    // Only a change to true ends the test; `start` lowers the flag without reaching `back`.
    if (base::assign(this, m_isExitSpeaking, exit, &SpeakingTestView::exitSpeakingChanged) && exit)
        back();
}

void SpeakingTestView::back()
{
    if (m_phase == Phase::Choosing)
        return;

    // Must run before the phase is reset, because it reads the phase to decide whether a recording
    // had begun.
    restTestState();
    m_startedCard = -1;
    setPhase(Phase::Choosing);
}

void SpeakingTestView::restTestState()
{
    if (m_timer)
        m_timer->stopTimer();
    else
        textLayout::AudioPlayer::stopAllAudio(stage());
    // No recording starts during planning, so there is none to drop; this keeps `recordingDropped`
    // paired with `recordingAboutToStart`.
    if (m_phase != Phase::Planning && waveform())
        emit recordingDropped();
}

void SpeakingTestMediator::onRegister()
{
    ViewMediator::onRegister();
    auto& recorder = proxy<lumio::AudioProxy>(lumio::RecorderNotifications::RECORD_PROXY_NAME);
    on(&view(), &SpeakingTestView::exerciseSelect, selectItem);
    on(&view(), &SpeakingTestView::recordingAboutToStart, [&recorder] { recorder.setRecordingAside(); });
    on(&view(), &SpeakingTestView::recordingDropped, [&recorder] { recorder.restoreRecording(); });

    auto& config = proxy<common::ConfigProxy>();
    view().isPlatformTablet = config.isPlatformTablet();
    // Set before the exercise ID, whose change makes listeners read `pageToScroll`, which depends
    // on this flag.
    view().isDirectLinkStart = !config.getDirectStart().isEmpty();
    view().setExerciseID(config.getDirectStart().exerciseID);
    if (!view().skin())
        view().setRecordEnabled(recorder.setMicrophone());
}

void SpeakingTestMediator::onRemove()
{
    view().back();
}

} // namespace tolva
