/*
 * Assembles the real device from parts backed by Qt and the system, and decides which addresses
 * may leave the application. The small adapters here forward to the application object or to Qt's
 * services, so that object must exist before they are made. Opening an address goes through a
 * check of its scheme before the system-specific step runs.
 */
#include "platform/device/Device.h"

#include "platform/audio/SystemMicrophone.h"
#include "platform/base/Logger.h"
#include "platform/net/NetworkHttp.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QInputMethod>
#include <QRandomGenerator>
#include <QStandardPaths>

namespace device {

namespace {

class SystemRandom final : public Random {
public:
    double next() override { return QRandomGenerator::system()->generateDouble(); }
};

class SystemUrlOpener final : public UrlOpener {
protected:
    // open() calls this once mayOpen() has accepted the address, so an override need not check the
    // scheme again.
    void openAllowed(const QString& url, const QString& /*target*/) override
    {
        if (!QDesktopServices::openUrl(QUrl(url)))
            base::Logger::of<UrlOpener>().warn("Nothing on this device opens {0}", url);
    }
};

class SystemKeyboard final : public SoftKeyboard {
public:
    SystemKeyboard()
    {
        connect(qApp->inputMethod(), &QInputMethod::keyboardRectangleChanged, this,
                &SoftKeyboard::rectangleChanged);
    }

    QRectF rectangle() const override { return qApp->inputMethod()->keyboardRectangle(); }
};

class SystemProcess final : public Process {
public:
    SystemProcess()
    {
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            // Other changes of state, such as going to the background, are not reported.
            if (state == Qt::ApplicationActive)
                emit activated();
        });
    }

    // Asks the event loop to end with code 0; the call itself returns to its caller.
    void exit() override { QCoreApplication::exit(0); }
};

} // namespace

bool UrlOpener::mayOpen(const QString& url)
{
    static const QStringList allowed{"http", "https", "mailto"};
    // QUrl gives the scheme in lower case, so "HTTP:" passes as well. An address without a scheme
    // is refused.
    return allowed.contains(QUrl(url).scheme());
}

void UrlOpener::open(const QString& url, const QString& target)
{
    if (mayOpen(url))
        openAllowed(url, target);
    else
        base::Logger::of<UrlOpener>().warn("Opens only web and mail addresses, not {0}", url);
}

std::unique_ptr<Random> makeSystemRandom()
{
    return std::make_unique<SystemRandom>();
}

std::unique_ptr<UrlOpener> makeSystemUrlOpener()
{
    return std::make_unique<SystemUrlOpener>();
}

Device makeSystemDevice(Runtime runtime)
{
    // Members not assigned below stay null, `hostPage` among them.
    Device device{.runtime = std::move(runtime)};
    device.scheduler = std::make_unique<SystemScheduler>();
    device.random = makeSystemRandom();
    device.http = std::make_unique<net::NetworkHttp>();
    device.localStore =
        std::make_unique<FileLocalStore>(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // Secrets are filed under the application's name, so it must be set before this runs; under
    // another name, earlier secrets are not found.
    device.credentials = std::make_unique<KeychainCredentialStore>(QCoreApplication::applicationName());
    device.urlOpener = makeSystemUrlOpener();
    device.softKeyboard = std::make_unique<SystemKeyboard>();
    device.speaker = std::make_unique<audio::SystemSpeaker>();
    device.microphone = std::make_unique<audio::SystemMicrophone>();
    device.fileSaver = std::make_unique<FolderFileSaver>(FolderFileSaver::usersFolder());
    device.videoEngines = std::make_unique<video::SystemEngines>();
    device.process = std::make_unique<SystemProcess>();
    return device;
}

} // namespace device
