/*
 * Declares the link between a waveform view and its audio proxy, which is attached in onRegister
 * and let go in onRemove.
 */
#pragma once

#include "framework/lumio/view/base/LumioMediator.h"
#include "framework/lumio/view/recorder/WaveformView.h"

namespace lumio {

class AudioProxy;

class WaveformMediator final : public ViewMediator<WaveformView> {
public:
    using ViewMediator::ViewMediator;

    void onRegister() override;
    void onRemove() override;
    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& note) override;

private:
    // Looked up anew at each call, by the name the view holds.
    AudioProxy& audio() const;
    void connectButtons();
    void onWaveformEvent(const WaveformEvent& event);
    void onRecord();
    void onNewWave();
    void handleOwnNotification(const mvc::Notification& note);
};

} // namespace lumio
