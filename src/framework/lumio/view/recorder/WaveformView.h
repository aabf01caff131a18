#pragma once

#include "framework/lumio/RecorderNotifications.h"
#include "framework/lumio/view/base/LumioView.h"
#include "framework/lumio/view/recorder/events/RecorderEvents.h"
#include "platform/device/Scheduler.h"

namespace lumio {

class WaveformRenderer;

/// One audio proxy as a waveform with transport buttons. Its state is "record" or "playback", then
/// "_minimized" or "_full". Optional skin part: `levelMeter`.
class WaveformView : public lumio::LumioView {
    Q_OBJECT
    QML_ELEMENT
    /// Set before the control reaches the stage.
    Q_PROPERTY(QString audioProxyName MEMBER audioProxyName NOTIFY settingsChanged)
    Q_PROPERTY(bool minimized MEMBER m_minimized NOTIFY lookChanged)
    /// While true, a control that can record takes the playback look all the same.
    Q_PROPERTY(bool isRecordHide MEMBER m_isRecordHide NOTIFY lookChanged)
    Q_PROPERTY(bool hasRecordLook READ hasRecordLook NOTIFY lookChanged)
    /// The display's gain.
    Q_PROPERTY(qreal gain MEMBER m_gain NOTIFY gainChanged)
    Q_PROPERTY(QQuickItem* waveformRenderer READ rendererItem NOTIFY rendererChanged)

    Q_PROPERTY(bool isSaveEnabled MEMBER isSaveEnabled NOTIFY settingsChanged)
    Q_PROPERTY(bool isPlatformiPad MEMBER isPlatformiPad NOTIFY settingsChanged)
    Q_PROPERTY(QString microphoneName MEMBER microphoneName NOTIFY settingsChanged)
    Q_PROPERTY(QString audioStatus MEMBER audioStatus NOTIFY settingsChanged)
    Q_PROPERTY(bool isCompareEnabled MEMBER m_isCompareEnabled NOTIFY statusChanged)
    Q_PROPERTY(bool isRecording MEMBER m_isRecording NOTIFY statusChanged)
    /// Play, pause, new and save: off from the start of a recording until just after its end.
    Q_PROPERTY(bool transportEnabled MEMBER m_transportEnabled NOTIFY statusChanged)
    Q_PROPERTY(QString mp3FileSizeText READ mp3FileSizeText NOTIFY statusChanged)
    Q_PROPERTY(QString durationText READ durationText NOTIFY statusChanged)
    /// The name of the file that was just saved, for a few seconds.
    Q_PROPERTY(QString savedFileName MEMBER m_savedFileName NOTIFY statusChanged)
    /// For a skin with a scrub bar, in bytes, and with one button for play and pause.
    Q_PROPERTY(qreal scrubMaximum READ scrubMaximum NOTIFY statusChanged)
    Q_PROPERTY(qreal scrubValue READ scrubValue NOTIFY scrubChanged)
    Q_PROPERTY(bool offersPause MEMBER m_offersPause NOTIFY scrubChanged)

public:
    static constexpr int SECONDS_TO_SHOW = 5;

    WaveformView();

    /// Exists from the first arrival on.
    WaveformRenderer& waveformRenderer();
    /// Puts the display back to the first seconds, following, with nothing selected.
    void reset();

    bool hasRecordLook() const { return m_isRecordEnabled && !m_isRecordHide; }
    void setRecordEnabled(bool enabled);
    void setRecordHide(bool hide);
    void setCompareEnabled(bool enabled);

    void setSamples(SampleBuffer samples);
    void setRecording(bool recording);
    void showPlayhead(const PlayheadPosition& position);
    void showInputLevel(double level);
    void showSaved(const QString& fileName);

    QString mp3FileSizeText() const;
    QString durationText() const;
    qreal scrubMaximum() const;
    qreal scrubValue() const { return m_scrubValue; }
    /// A scrub bar's value as a clock text.
    Q_INVOKABLE QString scrubText(qreal bytes) const;

    QString audioProxyName;
    QString microphoneName;
    QString audioStatus;
    bool isSaveEnabled = true;
    bool isPlatformiPad = false;

public slots:
    // The buttons, each of which raises its event.
    void record() { raise(WaveformEvent::RECORD); }
    void play();
    void pause();
    void stop() { raise(WaveformEvent::STOP); }
    void saveMp3() { raise(WaveformEvent::SAVE_MP3); }
    void newWave() { raise(WaveformEvent::NEW_WAVE); }
    /// The scrub bar has moved to `bytes`.
    void seek(qreal bytes);
    void compare() { emit recorderEvent({RecorderEvent::COMPARE}); }
    void minimize() { emit recorderEvent({RecorderEvent::MINIMIZE}); }
    void maximize() { emit recorderEvent({RecorderEvent::MAXIMIZE}); }
    void help() { emit recorderEvent({RecorderEvent::HELP, QString("help"), true}); }

signals:
    void waveformEvent(const lumio::WaveformEvent& event);
    /// "cut" asks for a range to be cut out.
    void rangeEvent(const lumio::WaveformRangeEvent& event);
    void recorderEvent(const lumio::RecorderEvent& event);

    void settingsChanged();
    void lookChanged();
    void gainChanged();
    void rendererChanged();
    void statusChanged();
    void scrubChanged();

private:
    void raise(const char* type) { emit waveformEvent({type}); }
    QQuickItem* rendererItem() const;
    void updateState();
    void setOffersPause(bool offers);

    WaveformRenderer* m_renderer = nullptr;
    SampleBuffer m_samples;
    device::Timer m_enableTimer;
    device::Timer m_savedTimer;
    QString m_savedFileName;
    qreal m_gain = 1;
    qreal m_scrubValue = 0;
    bool m_minimized = false;
    bool m_isRecordEnabled = false;
    bool m_isRecordHide = false;
    bool m_isCompareEnabled = false;
    bool m_isRecording = false;
    bool m_transportEnabled = true;
    bool m_offersPause = false;
};

} // namespace lumio
