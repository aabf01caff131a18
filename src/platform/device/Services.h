#pragma once

#include <QObject>
#include <QRectF>

/// The smallest of the device's seams.
namespace device {

class Random {
public:
    virtual ~Random() = default;

    /// Uniform in [0, 1). On a real device it comes from the system's secure generator.
    virtual double next() = 0;
};

/// The one way in which an address leaves the application.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    /// Opens `url` as it stands in the system's browser. `target` names the window where there is a choice.
    /// Content and copy texts may link to anything, so only web and mail addresses leave: any other
    /// address (a local file, a script, another application's scheme) is logged and dropped.
    void open(const QString& url, const QString& target = "_blank");
    static bool mayOpen(const QString& url);

protected:
    /// Gets only the addresses that `mayOpen`.
    virtual void openAllowed(const QString& url, const QString& target) = 0;
};

class SoftKeyboard : public QObject {
    Q_OBJECT

public:
    /// What the keyboard covers, in the window's coordinates; empty while it is hidden.
    virtual QRectF rectangle() const = 0;

signals:
    void rectangleChanged();
};

class Process : public QObject {
    Q_OBJECT

public:
    /// Ends the application normally.
    virtual void exit() = 0;

signals:
    /// The application has come to the front.
    void activated();
};

} // namespace device
