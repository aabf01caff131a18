/*
 * Draws the part of a sound between m_left and rightSample() as a waveform, and lets the mouse
 * move, zoom and select in it. Positions count entries of the sample buffer, and xOf and
 * positionOf convert between them and pixels. Setters and mouse handlers change the window, the
 * selection or the playhead, and the next paint computes the picture from those fields. While
 * followMode is on, the playhead or a running recording pulls the window along; a drag of the
 * window turns it off.
 */
#include "framework/lumio/view/recorder/WaveformRenderer.h"

#include "framework/lumio/model/AudioProxy.h"
#include "framework/util/DateUtil.h"
#include "platform/base/Numbers.h"

#include <QPainter>

#include <cmath>

namespace lumio {

namespace {

constexpr device::Milliseconds DRAG_INTERVAL{150};
constexpr int GRID_STEP = 40;
constexpr double ZOOM_SHARE = 0.15;
constexpr double SMALLEST_ZOOM_STEP = 900;
constexpr double COLUMN_TOLERANCE = 1e-6;

} // namespace

WaveformRenderer::WaveformRenderer(device::Scheduler& scheduler) : m_scheduler(scheduler)
{
    setObjectName("waveformRenderer");
    setAcceptedMouseButtons(Qt::LeftButton);
    // Keeps a parent such as a Flickable from taking over a drag that has begun here.
    setKeepMouseGrab(true);
    setOpaquePainting(true);
}

void WaveformRenderer::setData(SampleBuffer samples)
{
    m_samples = std::move(samples);
    update();
}

void WaveformRenderer::setPlaybackGain(double gain)
{
    m_gain = std::isnan(gain) ? 1 : gain;
    update();
}

void WaveformRenderer::setPlayheadPosition(double position)
{
    m_playheadX = position > -1 && span() > 0 ? std::optional(xOf(position)) : std::nullopt;
    if (followMode && position > -1)
        follow(position);
    update();
}

void WaveformRenderer::setRecording(bool recording)
{
    m_waveColour = recording ? RECORDING_COLOUR : RECORDED_COLOUR;
    m_refreshTimer.stop();
    if (recording) {
        m_refreshTimer.startRepeating(m_scheduler, RECORD_UPDATE_INTERVAL, [this] {
            if (followMode)
                follow(bufferEnd());
            update();
        });
    }
    update();
}

void WaveformRenderer::setLeftSample(double position)
{
    m_left = static_cast<double>(AudioProxy::sanitizeSamplePosition(position));
}

void WaveformRenderer::setRightSample(double position)
{
    // A negative value is stored as it is, because showAll and wheelEvent use -1 in place of a
    // position.
    m_right = position < 0 ? position : static_cast<double>(AudioProxy::sanitizeSamplePosition(position));
}

void WaveformRenderer::showAll()
{
    m_left = 0;
    m_right = -1;
    update();
}

void WaveformRenderer::clearSelection()
{
    m_selection = {1, 1};
    update();
}

void WaveformRenderer::moveWindow(double distance)
{
    // Starts from rightSample() and not from m_right, which may be -1.
    setRightSample(rightSample() + distance);
    setLeftSample(m_left + distance);
}

void WaveformRenderer::follow(double position)
{
    // Moves by just the overshoot: with a window from 1000 to 5000, position 5600 shifts it by
    // 600, to 1600 and 5600.
    if (position > rightSample())
        moveWindow(position - rightSample());
    else if (position < m_left)
        moveWindow(position - m_left);
}

double WaveformRenderer::getRMSAmplitude(qsizetype first, qsizetype count) const
{
    // Takes every second entry from first on, at most RMS_AVERAGING_DISTANCE of them. first has to
    // lie inside the buffer: with nothing read, the result would be 0 / 0, which is NaN.
    const qsizetype end =
        std::min(m_samples->size(), first + 2 * std::min<qsizetype>(count, RMS_AVERAGING_DISTANCE));
    double squares = 0;
    int read = 0;
    for (qsizetype i = first; i < end; i += 2, ++read)
        squares += double(m_samples->at(i)) * m_samples->at(i);
    return std::sqrt(squares / read);
}

QList<QRectF> WaveformRenderer::bars() const
{
    const int columns = int(width()) + int(width()) % 4;
    // At width 402 there are 404 columns, and a span of 100000 gives a step of 247. A window with
    // fewer entries than columns gives 0, with which the loop below would not advance.
    const auto step = columns > 0 ? static_cast<qsizetype>(span() / columns) : 0;
    if (step <= 0)
        return {};

    QList<QRectF> bars;
    const auto last = static_cast<qsizetype>(std::min(rightSample(), bufferEnd() - 1));
    for (qsizetype position = AudioProxy::sanitizeSamplePosition(m_left); position <= last;
         position += step) {
        // Rounding must not put a bar that starts a column into the one before it.
        const double x = std::floor(xOf(double(position)) + COLUMN_TOLERANCE);
        // The whole-number step leaves a little over at the end of the window: a bar whose column is taken
        // already would only be drawn over.
        if (position < 0 || x >= width() || (!bars.isEmpty() && x <= bars.last().x()))
            continue;
        const double amplitude = getRMSAmplitude(position, step) * m_gain * height();
        // The amplitude goes both up and down from the middle: 25 at height 100 gives a bar from
        // 25 to 75.
        bars.append({x, std::floor(height() / 2) - amplitude, 1, 2 * amplitude});
    }
    return bars;
}

QList<WaveformRenderer::Tick> WaveformRenderer::ticks() const
{
    if (span() <= 0 || sampleRate <= 0)
        return {};

    const double perSecond = 2 * sampleRate;
    const double first = std::ceil(m_left / perSecond);
    const double end = std::ceil(rightSample() / perSecond);
    // Aims at about five ticks: ten seconds get one every 2. For two seconds 0.4 rounds to 0, and
    // the loop would not end, hence the least step of 1.
    const double step = std::max(base::roundHalfUp((end - first) / 5), 1.0);

    QList<Tick> ticks;
    for (double second = first; second < end; second += step)
        ticks.append({xOf(second * perSecond), util::DateUtil::secondsToHMS(std::abs(second), false, false)});
    return ticks;
}

void WaveformRenderer::paint(QPainter* painter)
{
    // The item is declared opaque, so each paint has to cover all of it first.
    painter->fillRect(boundingRect(), Qt::white);
    if (span() > 0)
        paintWave(*painter);

    const QColor gridColour(0, 0, 0, 26);
    for (int x = GRID_STEP / 2; x < width(); x += GRID_STEP)
        painter->fillRect(QRectF(x, 0, 1, height()), gridColour);
    for (int y = GRID_STEP / 2; y < height(); y += GRID_STEP)
        painter->fillRect(QRectF(0, y, width(), 1), gridColour);

    if (m_playheadX) {
        // Difference keeps the line visible on light and dark ground: white turns to 0x555555,
        // black to 0xAAAAAA. The mode is set back, or the time axis would be blended as well.
        painter->setCompositionMode(QPainter::CompositionMode_Difference);
        painter->fillRect(QRectF(std::floor(*m_playheadX), 0, 1, height()), QColor(0xAAAAAA));
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (showTime)
        paintTimeAxis(*painter);
}

void WaveformRenderer::paintWave(QPainter& painter) const
{
    const QColor colour(m_waveColour);
    for (const QRectF& bar : bars())
        painter.fillRect(bar, colour);

    const qreal baselineStart = std::max(0.0, xOf(0));
    const qreal baselineEnd = std::min(width(), xOf(bufferEnd()));
    if (baselineEnd > baselineStart)
        painter.fillRect(QRectF(baselineStart, std::floor(height() / 2), baselineEnd - baselineStart, 1),
                         colour);

    // The {1, 1} of clearSelection passes this test but has no width, so nothing is shaded. During
    // a drag to the left the right end is the smaller one, hence normalized().
    if (m_selection.left > 0 && m_selection.right > 0) {
        const QRectF shade(QPointF(xOf(m_selection.left), 0), QPointF(xOf(m_selection.right), height()));
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.fillRect(shade.normalized(), QColor(0xCCCCCC));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
}

QFont WaveformRenderer::axisFont()
{
    QFont font;
    // The application's own faces stay behind the two, for a system that has neither.
    font.setFamilies(QStringList{"Verdana", "Helvetica"} + QFont().families());
    font.setPixelSize(9);
    return font;
}

void WaveformRenderer::paintTimeAxis(QPainter& painter) const
{
    painter.setFont(axisFont());
    painter.setPen(Qt::black);

    painter.fillRect(QRectF(0, height() - 1, width(), 1), Qt::black);
    for (const Tick& tick : ticks()) {
        painter.fillRect(QRectF(std::floor(tick.x), height() - 4, 1, 3), Qt::black);
        // A label at either end moves inwards, where it would otherwise be cut.
        const qreal labelWidth = painter.fontMetrics().horizontalAdvance(tick.label);
        // At width 400, a label 30 wide for a tick at 395 would start at 378.5 and is moved to
        // 370.
        const qreal x = std::max(0.0, std::min(tick.x - labelWidth / 2 - 1.5, width() - labelWidth));
        painter.drawText(QPointF(x, height() - 7), tick.label);
    }
}

void WaveformRenderer::mousePressEvent(QMouseEvent* event)
{
    m_pressX = m_pointerX = event->position().x();
    m_windowAtPress = {m_left, rightSample()};
    if (dragMode == DragMode::Select)
        m_selection = {positionOf(m_pressX), positionOf(m_pressX)};
    // The timer repeats the drag while the pointer rests, so that a selection held past the edge
    // goes on scrolling.
    m_dragTimer.startRepeating(m_scheduler, DRAG_INTERVAL, [this] { continueDrag(); });
}

void WaveformRenderer::mouseMoveEvent(QMouseEvent* event)
{
    m_pointerX = event->position().x();
    continueDrag();
}

void WaveformRenderer::continueDrag()
{
    if (span() <= 0)
        return;

    if (dragMode == DragMode::Drag) {
        // Measured from the press and not from the last move, so repeated calls do not add up. At
        // width 400 and a window of 8000, a pull of 100 to the right moves the window back by
        // 2000.
        const double distance =
            (m_pressX - m_pointerX) / width() * (m_windowAtPress.right - m_windowAtPress.left);
        setLeftSample(m_windowAtPress.left + distance);
        setRightSample(m_windowAtPress.right + distance);
        followMode = false;
    } else {
        m_selection.right = positionOf(m_pointerX);
        // Once the left edge is negative, a drag to the left no longer scrolls.
        if (m_selection.right > rightSample() || (m_selection.right < m_left && m_left >= 0)) {
            follow(m_selection.right);
            followMode = false;
        }
    }
    update();
}

void WaveformRenderer::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragTimer.stop();
    if (dragMode == DragMode::Select) {
        const double end = positionOf(event->position().x());
        // The left end is still the point of the press, so the two are put in order before
        // listeners get them.
        m_selection = {std::min(m_selection.left, end), std::max(m_selection.left, end)};
        update();
        emit select({WaveformRangeEvent::SELECT, m_selection.left, m_selection.right});
    }
}

void WaveformRenderer::wheelEvent(QWheelEvent* event)
{
    const int direction = std::clamp(event->angleDelta().y(), -1, 1);
    const double step = base::roundHalfUp(span() * ZOOM_SHARE);
    // Zooming in stops at a span of about 6000, where the step falls below 900.
    if (direction > 0 && step < SMALLEST_ZOOM_STEP)
        return;

    const double right = rightSample() - direction * step;
    setLeftSample(std::max(0.0, m_left + direction * step));
    // Each edge moves by one step, so zooming in turns a span of 100000 into 70000. A right edge
    // past the buffer becomes -1, as in showAll.
    setRightSample(right > bufferEnd() ? -1 : right);
    update();
}

} // namespace lumio
