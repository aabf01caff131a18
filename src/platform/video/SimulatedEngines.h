#pragma once

#include "platform/device/Scheduler.h"
#include "platform/video/Engines.h"

#include <QPointer>

namespace video {

/// Fetches and draws nothing: every video opens at once and runs by the scheduler's clock.
class SimulatedMediaPlayer final : public MediaPlayer {
public:
    static constexpr double DURATION = 120;

    SimulatedMediaPlayer(const QUrl& url, device::Scheduler& scheduler, QObject* parent);

    void play() override;
    void pause() override { m_clock.stop(); }
    void seek(double position) override;
    void setVolume(double value) override { volume = value; }
    void close() override;

    double position() const override { return m_position; }
    double duration() const override { return DURATION; }
    double loadedFraction() const override { return 1; }

    bool isPlaying() const { return m_clock.isRunning(); }

    const QUrl url;
    double volume = 1;
    /// While this is set the position stands still, although the player believes that it plays.
    bool isFrozen = false;

private:
    device::Scheduler& m_scheduler;
    device::Timer m_clock;
    double m_position = 0;
};

/// Keeps what it is given, and takes touches as a page does.
class SimulatedWebView final : public WebView {
public:
    explicit SimulatedWebView(QQuickItem& place);

    void loadHtml(const QString& page) override;
    void loadUrl(const QUrl& url) override { loadHtml(url.toString()); }
    void reload() override { loadHtml(content); }
    void runScript(const QString& script) override { scripts.append(script); }
    void setAttached(bool attached) override;
    void setViewport(const QRectF& value) override { viewport = value; }
    void close() override;

    bool isShown() const;

    /// The page, or its address.
    QString content;
    int loads = 0;
    QStringList scripts;
    QRectF viewport;

private:
    QQuickItem* m_surface;
};

class SimulatedEngines final : public Engines {
public:
    explicit SimulatedEngines(device::Scheduler& scheduler) : m_scheduler(scheduler) {}

    MediaPlayer* openMedia(const QUrl& url, QQuickItem& place) override;
    WebView* createWebView(QQuickItem& place) override;

    /// The newest of each; null once it is gone.
    QPointer<SimulatedMediaPlayer> player;
    QPointer<SimulatedWebView> webView;

private:
    device::Scheduler& m_scheduler;
};

} // namespace video
