#pragma once

#include "framework/lumio/RecorderNotifications.h"
#include "framework/lumio/view/recorder/events/RecorderEvents.h"
#include "platform/device/Scheduler.h"

#include <QQuickPaintedItem>

namespace lumio {

/// Draws a window of a sample buffer, with a grid, a time axis, a playhead and a selection. Dragging pans
/// or selects, and the wheel zooms. All positions are indices into the buffer.
class WaveformRenderer : public QQuickPaintedItem {
    Q_OBJECT

public:
    enum class DragMode { Drag, Select };

    static constexpr device::Milliseconds RECORD_UPDATE_INTERVAL{250};
    /// The most values that one bar is made of, so that drawing never depends on the length of the window.
    static constexpr int RMS_AVERAGING_DISTANCE = 150;
    static constexpr QRgb RECORDING_COLOUR = 0xFFE51E39;
    static constexpr QRgb RECORDED_COLOUR = 0xFFA32A2F;
    static constexpr QRgb MODEL_COLOUR = 0xFF333333;

    struct Tick {
        qreal x;
        QString label;
    };

    explicit WaveformRenderer(device::Scheduler& scheduler);

    void setData(SampleBuffer samples);
    void setPlaybackGain(double gain);
    /// -1 hides the playhead.
    void setPlayheadPosition(double position);
    /// While recording, the drawing follows the growing buffer.
    void setRecording(bool recording);

    /// Both bounds are moved onto a frame's start. A right bound of -1 is the end of the buffer.
    double leftSample() const { return m_left; }
    double rightSample() const { return m_right == -1 ? bufferEnd() : m_right; }
    void setLeftSample(double position);
    void setRightSample(double position);
    void setShowSamples(double frames) { m_right = 2 * frames; }
    void showAll();

    SampleRange selection() const { return m_selection; }
    void clearSelection();

    QList<QRectF> bars() const;
    QList<Tick> ticks() const;
    /// The labels' faces, "Verdana,Helvetica", at 9 pixels.
    static QFont axisFont();
    void paint(QPainter* painter) override;

    double sampleRate = 0;
    bool showTime = true;
    bool followMode = true;
    DragMode dragMode = DragMode::Drag;

signals:
    /// At the end of a select gesture.
    void select(const lumio::WaveformRangeEvent& event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override { m_dragTimer.stop(); }
    void wheelEvent(QWheelEvent* event) override;

private:
    double bufferEnd() const { return m_samples ? static_cast<double>(m_samples->size()) : 0; }
    double span() const { return rightSample() - m_left; }
    qreal xOf(double position) const { return (position - m_left) / span() * width(); }
    double positionOf(qreal x) const { return x / width() * span() + m_left; }
    double getRMSAmplitude(qsizetype first, qsizetype count) const;

    void moveWindow(double distance);
    void follow(double position);
    void continueDrag();
    void paintWave(QPainter& painter) const;
    void paintTimeAxis(QPainter& painter) const;

    device::Scheduler& m_scheduler;
    SampleBuffer m_samples;
    double m_left = 0;
    double m_right = -1;
    SampleRange m_selection{-1, -1};
    double m_gain = 1;
    QRgb m_waveColour = MODEL_COLOUR;
    std::optional<qreal> m_playheadX;
    device::Timer m_refreshTimer;
    device::Timer m_dragTimer;
    qreal m_pressX = 0;
    qreal m_pointerX = 0;
    SampleRange m_windowAtPress;
};

} // namespace lumio
