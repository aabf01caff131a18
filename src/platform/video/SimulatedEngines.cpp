/*
 * Stands in for the real engines with objects that only record what they are told and emit the
 * same signals. The player advances its position on a repeating timer of the given scheduler, and
 * the web view stores pages and scripts and puts a touchable item in the place. Signals that
 * answer a construction or a load are queued, so a caller can connect first.
 */
#include "platform/video/SimulatedEngines.h"

#include "platform/ui/Slot.h"

namespace video {

namespace {

// Each step adds 0.25 s, so playing the 120 s through takes 480 ticks.
constexpr device::Milliseconds TICK{250};

class TouchedSurface final : public QQuickItem {
public:
    explicit TouchedSurface(WebView& view) : m_view(view)
    {
        setObjectName("webView");
        // A QQuickItem accepts no mouse buttons by default and would never get the press.
        setAcceptedMouseButtons(Qt::LeftButton);
    }

private:
    void mousePressEvent(QMouseEvent*) override { emit m_view.focused(); }

    WebView& m_view;
};

} // namespace

SimulatedMediaPlayer::SimulatedMediaPlayer(const QUrl& url, device::Scheduler& scheduler, QObject* parent)
    : MediaPlayer(parent), url(url), m_scheduler(scheduler)
{
    QMetaObject::invokeMethod(this, &MediaPlayer::opened, Qt::QueuedConnection);
}

void SimulatedMediaPlayer::play()
{
    if (m_position >= DURATION)
        seek(0);
    m_clock.startRepeating(m_scheduler, TICK, [this] {
        if (!isFrozen)
            seek(m_position + std::chrono::duration<double>(TICK).count());
        // The clock stops before ended() is emitted, so a listener sees isPlaying() as false and
        // may call play() again without having it undone.
        if (m_position >= DURATION) {
            pause();
            emit ended();
        }
    });
}

void SimulatedMediaPlayer::seek(double position)
{
    // Out of range positions are clamped: -5 becomes 0 and 500 becomes 120.
    m_position = std::clamp(position, 0.0, DURATION);
    emit progressed();
}

void SimulatedMediaPlayer::close()
{
    pause();
    deleteLater();
}

SimulatedWebView::SimulatedWebView(QQuickItem& place) : WebView(&place), m_surface(new TouchedSurface(*this))
{
    ui::fillWith(place, m_surface);
    m_surface->setParent(this);
}

void SimulatedWebView::loadHtml(const QString& page)
{
    content = page;
    ++loads;
    QMetaObject::invokeMethod(this, &WebView::locationChanged, Qt::QueuedConnection);
}

void SimulatedWebView::setAttached(bool attached)
{
    m_surface->setVisible(attached);
}

void SimulatedWebView::close()
{
    setAttached(false);
    deleteLater();
}

bool SimulatedWebView::isShown() const
{
    // isVisible() also takes the ancestors into account, so a hidden place makes this false too.
    return m_surface->isVisible();
}

MediaPlayer* SimulatedEngines::openMedia(const QUrl& url, QQuickItem& place)
{
    return player = new SimulatedMediaPlayer(url, m_scheduler, &place);
}

WebView* SimulatedEngines::createWebView(QQuickItem& place)
{
    return webView = new SimulatedWebView(place);
}

} // namespace video
