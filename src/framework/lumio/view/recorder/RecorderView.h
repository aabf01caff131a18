#pragma once

#include "framework/lumio/view/base/LumioMediator.h"
#include "framework/lumio/view/recorder/events/RecorderEvents.h"

namespace lumio {

class WaveformView;

/// The recorder panel, in one of the states "minimized", "full", "compare", "progress" and "nomic".
/// Its skin must have the part `recordWaveformView`.
class RecorderView : public lumio::LumioView {
    Q_OBJECT
    QML_ELEMENT
    /// The copy id of the reason why no microphone can be used.
    Q_PROPERTY(QString micDetails MEMBER m_micDetails NOTIFY micDetailsChanged)
    /// The copy id of what is being done.
    Q_PROPERTY(QString progressTask MEMBER m_progressTask NOTIFY progressChanged)
    /// From 0 to 1; negative while it is not known.
    Q_PROPERTY(qreal progress MEMBER m_progress NOTIFY progressChanged)
    /// The record control's compact look, which only "minimized" and "full" change.
    Q_PROPERTY(bool isRecordMinimized MEMBER m_isRecordMinimized NOTIFY recordMinimizedChanged)

public:
    static constexpr qreal INDETERMINATE = -1;

    RecorderView();

    /// Null before the first arrival.
    WaveformView* recordWaveformView() const;

    void showNoMicrophone(const QString& reason);
    /// Enters "progress", from which `endProgress` returns to the state before it.
    void showProgress(const QString& task, qreal progress);
    void setProgress(qreal progress);
    void endProgress();

signals:
    /// A copy of the record control's "recorder/compare", for the mediator.
    void recorderEvent(const lumio::RecorderEvent& event);
    void micDetailsChanged();
    void progressChanged();
    void recordMinimizedChanged();

protected:
    void onSkinAttached() override;

private:
    void onControlEvent(const RecorderEvent& event);

    QString m_micDetails;
    QString m_progressTask;
    qreal m_progress = 0;
    QString m_stateBeforeProgress;
    bool m_isRecordMinimized = true;
};

class RecorderMediator final : public ViewMediator<RecorderView> {
public:
    using ViewMediator::ViewMediator;

    void onRegister() override;
    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& note) override;

private:
    void showWhyNoMicrophone();
};

} // namespace lumio
