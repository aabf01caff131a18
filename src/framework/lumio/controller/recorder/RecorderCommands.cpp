/*
 * Passes recorder requests on to the two AudioProxy instances and opens the recorder window.
 * Clearing and cutting act on the proxy named by the notification type, comparing loads into the
 * model proxy, and stopping and handing over go to both. The commands keep no state themselves:
 * the sound and its owner are held in the proxies.
 */
#include "framework/lumio/controller/recorder/RecorderCommands.h"

#include "framework/common/model/LoginProxy.h"
#include "framework/lumio/LumioFacade.h"
#include "framework/lumio/model/AudioProxy.h"
#include "framework/lumio/view/recorder/RecorderView.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TitleWindow.h"

#include <QUuid>

namespace lumio {

using namespace RecorderNotifications;

void RecorderShowCommand::execute(const mvc::Notification&)
{
    auto* view = new RecorderView;
    view->setCurrentState("full");

    auto* window = new ui::TitleWindow("RecorderTitleWindow");
    // The recorder is called so in every language.
    window->setTitle("Recorder");
    window->setClamped(true);
    window->setContent(view);
    LumioFacade::getInstance().stage().popUps().show(window);
}

void ClearWaveformCommand::execute(const mvc::Notification& note)
{
    // The type has to be a registered proxy name. AudioProxy::record sends its own name this way
    // when it is to start with an empty buffer.
    proxy<AudioProxy>(note.type()).clearWaveform();
}

void CutWaveformCommand::execute(const mvc::Notification& note)
{
    const SampleRange& range = note.body(CUT_WAVEFORM);
    proxy<AudioProxy>(note.type()).cutWaveform(range.left, range.right);
}

void CompareToCommand::execute(const mvc::Notification& note)
{
    proxy<AudioProxy>(MODEL_PROXY_NAME).loadMP3(note.body(COMPARE_TO));
}

void StopRecorderCommand::execute(const mvc::Notification&)
{
    for (const char* name : {RECORD_PROXY_NAME, MODEL_PROXY_NAME})
        proxy<AudioProxy>(name).stop();
}

void HandOverRecorderCommand::execute(const mvc::Notification&)
{
    // Anonymous learners share one id, so each of them counts as somebody new.
    const auto user = proxy<common::LoginProxy>().user();
    // `toLongLong` gives 0 for text that is not a number, so a missing user, "abc", "0" and "-1"
    // all count as unknown.
    const bool isKnown = user && user->userID.toLongLong() > 0;
    // A fresh UUID differs from the learner id stored before, so handTo drops the sound. A known
    // learner who returns with the same id keeps it.
    for (const char* name : {RECORD_PROXY_NAME, MODEL_PROXY_NAME})
        proxy<AudioProxy>(name).handTo(isKnown ? user->userID : QUuid::createUuid().toString());
}

} // namespace lumio
