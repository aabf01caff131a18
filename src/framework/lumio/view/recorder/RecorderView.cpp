/*
 * Runs the recorder panel's states and ties them to the audio notifications. Events of the skin's
 * record control arrive in onControlEvent, which changes the view's state and passes a comparison
 * on to the mediator. In the other direction RecorderMediator turns loading, encoding and
 * microphone notifications into calls on the view. It also keeps the last played audio in
 * DataProxy: one notification stores it, another clears it, and a comparison needs it.
 */
#include "framework/lumio/view/recorder/RecorderView.h"

#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/AudioProxy.h"
#include "framework/lumio/model/DataProxy.h"
#include "framework/lumio/view/recorder/WaveformView.h"
#include "framework/util/StateUtil.h"

namespace lumio {

using namespace RecorderNotifications;

RecorderView::RecorderView()
{
    setObjectName("recorderView");
    util::StateUtil::addStates(*this, {"minimized", "full", "compare", "progress", "nomic"}, true);
    connect(this, &RecorderView::currentStateChanged, this, [this] {
        // Comparing, progress and a missing microphone leave the flag alone, so the record control
        // keeps the look it had when one of them began.
        if (currentState() == u"minimized" || currentState() == u"full")
            base::assign(this, m_isRecordMinimized, currentState() == u"minimized",
                         &RecorderView::recordMinimizedChanged);
    });
}

WaveformView* RecorderView::recordWaveformView() const
{
    return part<WaveformView>("recordWaveformView");
}

void RecorderView::onSkinAttached()
{
    // The control is a part of the skin, so it can be connected only once a skin is there.
    base::on(recordWaveformView(), &WaveformView::recorderEvent, this,
             [this](const RecorderEvent& event) { onControlEvent(event); });
}

void RecorderView::onControlEvent(const RecorderEvent& event)
{
    if (event.is(RecorderEvent::MINIMIZE)) {
        setCurrentState("minimized");
    } else if (event.is(RecorderEvent::MAXIMIZE)) {
        setCurrentState("full");
    } else if (event.is(RecorderEvent::HELP)) {
        openCopyLink("recorderHelpURL");
    } else if (event.is(RecorderEvent::COMPARE)) {
        setCurrentState("compare");
        // The view's state has changed by now; the mediator decides whether there is audio to
        // compare with.
        emit recorderEvent({RecorderEvent::COMPARE});
    }
}

void RecorderView::showNoMicrophone(const QString& reason)
{
    base::assign(this, m_micDetails, reason, &RecorderView::micDetailsChanged);
    setCurrentState("nomic");
}

void RecorderView::showProgress(const QString& task, qreal progress)
{
    // A task that starts during another must not store "progress" as the state to return to. From
    // "full", loading followed by encoding still ends in "full".
    if (currentState() != u"progress")
        m_stateBeforeProgress = currentState();
    m_progressTask = task;
    setProgress(progress);
    setCurrentState("progress");
}

void RecorderView::setProgress(qreal progress)
{
    m_progress = progress;
    emit progressChanged();
}

void RecorderView::endProgress()
{
    // If the microphone was lost meanwhile, the state is "nomic", and the end of a task leaves
    // that message standing.
    if (currentState() == u"progress")
        setCurrentState(m_stateBeforeProgress);
}

void RecorderMediator::onRegister()
{
    ViewMediator::onRegister();
    on(&view(), &RecorderView::recorderEvent, [](const RecorderEvent& event) {
        auto& data = proxy<DataProxy>();
        // Without a last played audio the event ends here and no COMPARE_TO is sent.
        if (event.is(RecorderEvent::COMPARE) && data.has(DataProxy::LAST_PLAYED_AUDIO))
            sendNotification(COMPARE_TO, data.getString(DataProxy::LAST_PLAYED_AUDIO));
    });

    // A microphone may have been plugged in or pulled out since it was last looked for.
    if (!proxy<AudioProxy>(RECORD_PROXY_NAME).setMicrophone())
        showWhyNoMicrophone();
}

void RecorderMediator::showWhyNoMicrophone()
{
    const auto& recorder = proxy<AudioProxy>(RECORD_PROXY_NAME);
    // The first test that applies gives the copy id; the general error is left for a microphone
    // that is present and not muted.
    view().showNoMicrophone(!recorder.hasMicrophone()      ? "playerRuntimeNoMicrophone"
                            : !recorder.hasMicrophones()   ? "playerRuntimeNoMicrophones"
                            : recorder.isMicrophoneMuted() ? "playerRuntimeMicrophoneMuted"
                                                           : "playerRuntimeMicrophoneError");
}

QStringList RecorderMediator::listNotificationInterests() const
{
    // A branch added to handleNotification needs its name in this list too.
    return ViewMediator::listNotificationInterests() + QStringList{NO_MICROPHONE,
                                                                   GOT_MICROPHONE,
                                                                   MP3_LOAD_START,
                                                                   MP3_LOAD_PROGRESS,
                                                                   MP3_LOAD_COMPLETE,
                                                                   MP3_LOAD_ERROR,
                                                                   WAV_ENCODE_START,
                                                                   MP3_ENCODE_START,
                                                                   MP3_ENCODE_PROGRESS,
                                                                   MP3_ENCODE_COMPLETE,
                                                                   MP3_ENCODE_ERROR,
                                                                   LXNotifications::EXERCISE_STARTED,
                                                                   LXNotifications::AUDIO_PLAYED};
}

void RecorderMediator::handleNotification(const mvc::Notification& note)
{
    ViewMediator::handleNotification(note);
    if (note.is(NO_MICROPHONE)) {
        showWhyNoMicrophone();
    } else if (note.is(GOT_MICROPHONE)) {
        proxy<AudioProxy>(RECORD_PROXY_NAME).setMicrophone();
    } else if (note.is(MP3_LOAD_START)) {
        view().showProgress("recorderLoading", 0);
    } else if (note.is(WAV_ENCODE_START)) {
        view().showProgress("recorderProcessing", RecorderView::INDETERMINATE);
    } else if (note.is(MP3_ENCODE_START)) {
        view().showProgress("recorderPreparing", 0);
    } else if (note.is(MP3_LOAD_PROGRESS) || note.is(MP3_ENCODE_PROGRESS)) {
        // Both notifications are read with the body type of MP3_LOAD_PROGRESS, so both have to
        // carry a TransferProgress. 512 of 2048 bytes gives 0.25.
        const TransferProgress& progress = note.body(MP3_LOAD_PROGRESS);
        // An empty file or answer has nothing to load, and shows none of it loaded.
        view().setProgress(progress.bytesTotal > 0 ? qreal(progress.bytesLoaded) / qreal(progress.bytesTotal)
                                                   : 0);
    } else if (note.is(MP3_LOAD_COMPLETE) || note.is(MP3_LOAD_ERROR) || note.is(MP3_ENCODE_COMPLETE) ||
               note.is(MP3_ENCODE_ERROR)) {
        // Success and failure end alike: the panel goes back to its earlier state, and nothing
        // here tells of the error.
        view().endProgress();
    } else if (note.is(LXNotifications::EXERCISE_STARTED)) {
        // A new exercise has nothing to compare with until audio is played in it.
        proxy<DataProxy>().clear(DataProxy::LAST_PLAYED_AUDIO);
    } else if (note.is(LXNotifications::AUDIO_PLAYED)) {
        proxy<DataProxy>().set(DataProxy::LAST_PLAYED_AUDIO, note.body(LXNotifications::AUDIO_PLAYED));
    }
}

} // namespace lumio
