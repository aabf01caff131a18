#pragma once

#include "devserver/TestServer.h"
#include "framework/lumio/LumioFacade.h"
#include "tests/support/Driver.h"

namespace support {

/// The whole application in its real window, on a fake device, against the development server over HTTP.
/// Change `device.runtime` or the server first, then `launch`.
class RunningApp : public Driver {
public:
    /// The sample learner with a history, the fresh one, and the password of both.
    static constexpr char MEI[] = "mei@example.com";
    static constexpr char NEWCOMER[] = "new@example.com";
    static constexpr char PASSWORD[] = "sunrise";

    RunningApp();

    /// Starts the application, or ends it and starts it again on the same device, and waits for it to rest.
    void launch();
    void quit() { m_stage.reset(); }
    /// Launches if need be, signs in on the login screen unless the device remembers somebody, and waits for
    /// the title screen.
    void signIn(const QString& email = NEWCOMER, const QString& productCode = "52");
    /// Fills in the login screen and taps its button, whatever comes of it.
    void submitSignIn(const QString& loginKey, const QString& password);
    void signOut();
    /// From the home screen into the zone screen of a course, such as "reading".
    void openCourse(const QString& courseClass);
    /// Selects the menu item with that file, as its zone would.
    void openItem(const QString& href);

    /// Replaces a text of the shipped config files from the next launch on.
    void editConfig(const QString& before, const QString& after) { m_configEdits.append({before, after}); }

    /// "loading", "login", "title", "ending" or "nonetwork".
    QString appState() const;
    lumio::LumioFacade& facade() const { return lumio::LumioFacade::getInstance(); }
    template <class Proxy>
    Proxy& proxy(const QString& name = Proxy::NAME) const
    {
        return *facade().retrieveProxy<Proxy>(name);
    }
    /// Sends through the facade and flushes.
    void send(const mvc::Notification& note);
    /// The notifications of that name since the last launch.
    QList<mvc::Notification> sent(const QString& name) const;
    /// Drops the notifications, requests and calls recorded so far, which a long run must do to keep its
    /// memory down to the application's own.
    void forgetRecords();

    ui::Stage& stage() const override { return *m_stage; }

    devserver::TestServer server;
    FakeDevice device;

protected:
    FakeDevice& fakeDevice() override { return device; }
    int heldRequests() const override { return static_cast<int>(server.heldCount()); }

private:
    void serveConfigFiles();

    QList<std::pair<QString, QString>> m_configEdits;
    QList<mvc::Notification> m_sent;
    std::unique_ptr<ui::Stage> m_stage;
};

class AppTest : public testing::Test, public RunningApp {};

} // namespace support
