/*
 * Runs the whole application for a test and drives it as a user would. The constructor prepares
 * the device and the address of the test server; `launch` serves the config files, starts the
 * stage and records notifications; the other methods tap, fill in or send, and then let the
 * application settle or flush. Apart from `launch`, `signIn` and the record keeping, they need a
 * running stage.
 */
#include "tests/support/AppTest.h"

#include "app/tolvakite/BandwiseKite.h"
#include "framework/common/CommonNotifications.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/textLayout/vo/XHTML.h"
#include "platform/mvc/StateMachine.h"
#include "tests/support/Paths.h"

#include <QDir>

namespace support {

RunningApp::RunningApp() : server(devserver::TestServer::quickOptions(sourcePath("sample")))
{
    device.runtime.applicationFolder = QUrl("http://application/");
    // Sends the application to this server's own address in place of the one in the shipped
    // config. Like any edit, it takes effect when the files are next served.
    editConfig("http://127.0.0.1:8642", server.url(""));
}

void RunningApp::serveConfigFiles()
{
    for (const QFileInfo& info : QDir(":/config").entryInfoList()) {
        QFile file(info.filePath());
        file.open(QIODevice::ReadOnly);
        // Edits run in the order they were added, so a later one sees the text left by those
        // before it.
        QString text = file.readAll();
        for (const auto& [before, after] : std::as_const(m_configEdits))
            text.replace(before, after);
        device.network.serve(device.runtime.applicationFolder.toString() + info.fileName(), text.toUtf8());
    }
}

void RunningApp::launch()
{
    // The old stage must be gone before its records are cleared and a new one starts on the same
    // device. The config files are served again each time, so edits made between launches count.
    quit();
    m_sent.clear();
    serveConfigFiles();
    m_stage = tolvakite::BandwiseKite::start(device);
    // Recording begins once `start` has returned. The state machine's own action notes are left
    // out, so `sent` never finds them.
    QObject::connect(&facade(), &mvc::Facade::delivering, [this](const mvc::Notification& note) {
        if (!note.is(mvc::StateMachine::ACTION))
            m_sent.append(note);
    });
    showStage();
    settle();
}

void RunningApp::signIn(const QString& email, const QString& productCode)
{
    if (!m_stage)
        launch();
    // A device that remembers somebody skips the login screen, and then neither email nor product
    // code is used. The product is chosen only if the button bar is showing.
    if (appState() == u"login") {
        if (sees("buttonBar"))
            tap("buttonBar/module" + productCode);
        submitSignIn(email, PASSWORD);
    }
    if (appState() != u"title")
        throw base::Error("Signing in led to the state " + appState());
}

void RunningApp::submitSignIn(const QString& loginKey, const QString& password)
{
    fill("loginKeyInput", loginKey);
    fill("passwordInput", password);
    tap("loginButton");
    settle();
}

void RunningApp::signOut()
{
    send(common::CommonNotifications::LOGOUT);
    settle();
}

void RunningApp::forgetRecords()
{
    m_sent.clear();
    device.network.requests.clear();
    server.clearRecord();
}

void RunningApp::openCourse(const QString& courseClass)
{
    tap(courseClass + "CourseButton");
    settle();
}

void RunningApp::openItem(const QString& href)
{
    const xml::Node item = proxy<lumio::LumioProxy>().menuXHTML()->selectOne("exercise[href='" + href + "']");
    // Selects the node two levels above the item first and lets it settle, then the item itself.
    for (const xml::Node& node : {item.parent().parent(), item}) {
        send({lumio::LXNotifications::SELECTED_NODE_CHANGE, node});
        settle();
    }
}

QString RunningApp::appState() const
{
    return view<tolvakite::BandwiseKite>()->currentState();
}

void RunningApp::send(const mvc::Notification& note)
{
    facade().sendNotification(note);
    flush();
}

QList<mvc::Notification> RunningApp::sent(const QString& name) const
{
    // Filters a copy, so the record stays whole for the next question.
    QList<mvc::Notification> notes = m_sent;
    notes.removeIf([&](const mvc::Notification& note) { return note.name() != name; });
    return notes;
}

} // namespace support
