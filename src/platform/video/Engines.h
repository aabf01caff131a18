#pragma once

#include <QObject>
#include <QRectF>
#include <QUrl>

class QQuickItem;

/// The device's two ways of showing a video. Both are heavy, so neither is started before it is asked for.
namespace video {

/// Plays one file or stream. Times are in seconds.
class MediaPlayer : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// After the end it starts again from the beginning.
    virtual void play() = 0;
    /// Also shows the first frame of a video that has not played yet.
    virtual void pause() = 0;
    virtual void seek(double position) = 0;
    /// From 0 to 1.
    virtual void setVolume(double volume) = 0;
    /// Falls silent at once and is deleted later.
    virtual void close() = 0;

    virtual double position() const = 0;
    /// 0 for a live stream.
    virtual double duration() const = 0;
    /// The part that can be played without waiting, from 0 to 1.
    virtual double loadedFraction() const = 0;

signals:
    void opened();
    void progressed();
    void ended();
    void failed(const QString& reason);
};

/// A browser page, which a tablet draws above everything else. Pages reach neither files nor the application.
class WebView : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void loadHtml(const QString& page) = 0;
    virtual void loadUrl(const QUrl& url) = 0;
    virtual void reload() = 0;
    virtual void runScript(const QString& script) = 0;
    /// A detached view keeps its page, but is not drawn and takes no input.
    virtual void setAttached(bool attached) = 0;
    /// Cuts the view to a rectangle of the window.
    virtual void setViewport(const QRectF& viewport) = 0;
    /// Ends whatever the page plays; the view is deleted later.
    virtual void close() = 0;

signals:
    /// The learner has touched the page.
    void focused();
    void locationChanged();
};

/// What it makes fills `place`, an item on the stage, and belongs to it. Both throw when the device lacks the
/// engine.
class Engines {
public:
    virtual ~Engines() = default;

    virtual MediaPlayer* openMedia(const QUrl& url, QQuickItem& place) = 0;
    virtual WebView* createWebView(QQuickItem& place) = 0;
};

/// Qt Multimedia and Qt WebView.
class SystemEngines final : public Engines {
public:
    MediaPlayer* openMedia(const QUrl& url, QQuickItem& place) override;
    WebView* createWebView(QQuickItem& place) override;
};

} // namespace video
