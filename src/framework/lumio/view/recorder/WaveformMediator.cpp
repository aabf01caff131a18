/*
 * Joins one waveform view to the audio proxy that the view names. Button events become calls on
 * the proxy, or notifications in the case of cutting and clearing. News of the audio comes back as
 * notifications, which handleNotification sorts: those that bear the proxy's name go on to
 * handleOwnNotification, so one recorder does not move the playhead or level of another.
 */
#include "framework/lumio/view/recorder/WaveformMediator.h"

#include "framework/common/model/ConfigProxy.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/AudioProxy.h"
#include "framework/lumio/model/DataProxy.h"
#include "framework/lumio/view/recorder/WaveformRenderer.h"
#include "framework/lumio/vo/ExerciseRequests.h"

namespace lumio {

using namespace RecorderNotifications;

AudioProxy& WaveformMediator::audio() const
{
    return proxy<AudioProxy>(view().audioProxyName);
}

void WaveformMediator::onRegister()
{
    ViewMediator::onRegister();
    connectButtons();
    // Paired with detachControl in onRemove. Both find the proxy through the view's
    // audioProxyName, so that name has to stay the same in between.
    audio().attachControl();
    on(&audio(), &AudioProxy::mp3Saved, [this](const QString& fileName) { view().showSaved(fileName); });

    const auto& config = proxy<common::ConfigProxy>();
    view().isPlatformiPad = config.isPlatformiPad();
    // Saving is off when both tests hold; either one alone leaves it on.
    view().isSaveEnabled = !(config.isPlatformTablet() && config.isPlatformiPad());
    view().microphoneName = audio().getMicrophoneName();
    if (audio().isRecordEnabled())
        view().audioStatus = audio().audioStatus;
    // The fields above are set directly, so this one signal announces them together.
    emit view().settingsChanged();

    // The proxy may already hold samples or be recording when the view arrives, so its present
    // state is copied over.
    view().setRecordEnabled(audio().isRecordEnabled());
    view().setSamples(audio().samples());
    if (audio().isRecordEnabled())
        view().setRecording(audio().isRecording());
}

void WaveformMediator::onRemove()
{
    audio().detachControl();
}

void WaveformMediator::connectButtons()
{
    on(&view(), &WaveformView::waveformEvent, [this](const WaveformEvent& event) { onWaveformEvent(event); });
    on(&view(), &WaveformView::rangeEvent, [this](const WaveformRangeEvent& event) {
        if (event.is(WaveformRangeEvent::CUT))
            sendNotification(CUT_WAVEFORM, {event.left, event.right}, view().audioProxyName);
    });
}

void WaveformMediator::onWaveformEvent(const WaveformEvent& event)
{
    if (event.is(WaveformEvent::RECORD)) {
        onRecord();
    } else if (event.is(WaveformEvent::PLAY)) {
        const SampleRange selection = view().waveformRenderer().selection();
        audio().play(selection.left, selection.right);
    } else if (event.is(WaveformEvent::PAUSE)) {
        audio().pause();
    } else if (event.is(WaveformEvent::STOP)) {
        audio().stop();
    } else if (event.is(WaveformEvent::SAVE_MP3)) {
        audio().encodeSamplesToMP3();
    } else if (event.is(WaveformEvent::NEW_WAVE)) {
        onNewWave();
    } else if (event.is(WaveformEvent::SEEK)) {
        audio().seek(static_cast<qsizetype>(view().scrubValue()));
    }
}

void WaveformMediator::onRecord()
{
    audio().stop();
    audio().record();
    // The result of record is read from isRecording. If it did not start, RecorderMediator answers
    // NO_MICROPHONE by showing the reason.
    if (audio().isRecording())
        audio().resetMap3Saved();
    else
        sendNotification(NO_MICROPHONE);
}

void WaveformMediator::onNewWave()
{
    // The warning is for a recording that could be saved and has not been. Where saving is off, or
    // the recording is saved already, it is cleared without a question.
    if (view().isSaveEnabled && !audio().isMap3Saved())
        sendNotification(LXNotifications::WARN_DATA_LOSS, {}, DataLossWarning::RECORDING_NOT_SAVED);
    else
        sendNotification({CLEAR_WAVEFORM, view().audioProxyName});
}

QStringList WaveformMediator::listNotificationInterests() const
{
    return ViewMediator::listNotificationInterests() + QStringList{AUDIO_BYTES_READY,
                                                                   PLAYHEAD_POSITION,
                                                                   INPUT_LEVEL,
                                                                   RECORDING_STARTED,
                                                                   RECORDING_STOPPED,
                                                                   CLEAR_WAVEFORM,
                                                                   LXNotifications::DATA_CHANGED};
}

void WaveformMediator::handleNotification(const mvc::Notification& note)
{
    ViewMediator::handleNotification(note);
    // Fresh samples are taken whatever the note's type, from this view's own proxy. DATA_CHANGED
    // is matched by its data key, not by a proxy name.
    if (note.is(AUDIO_BYTES_READY))
        view().setSamples(audio().samples());
    else if (note.is(LXNotifications::DATA_CHANGED) && note.type() == DataProxy::LAST_PLAYED_AUDIO)
        view().setCompareEnabled(!note.body(LXNotifications::DATA_CHANGED).isNull());
    else if (note.type() == view().audioProxyName)
        handleOwnNotification(note);
}

void WaveformMediator::handleOwnNotification(const mvc::Notification& note)
{
    if (note.is(PLAYHEAD_POSITION))
        view().showPlayhead(note.body(PLAYHEAD_POSITION));
    else if (note.is(INPUT_LEVEL))
        view().showInputLevel(note.body(INPUT_LEVEL));
    else if (note.is(RECORDING_STARTED) || note.is(RECORDING_STOPPED))
        view().setRecording(note.is(RECORDING_STARTED));
    else if (note.is(CLEAR_WAVEFORM))
        view().reset();
}

} // namespace lumio
