/*
 * Checks the parts of the application that surround the lessons: start-up and configuration,
 * screen scaling, pointer and swipes, error dialogs, network loss and the ending page. The tests
 * launch the application on a simulated device, change the device, the server or the configuration
 * text, and read the result from the application state, the visible texts and the exit counter.
 * Most use the shared AppTest fixture directly and so launch or sign in for themselves; the last
 * needs no running application and constructs the mediator alone.
 */
#include "app/tolvakite/BandwiseKite.h"
#include "framework/common/CommonNotifications.h"
#include "framework/common/view/error/ErrorView.h"
#include "framework/common/vo/LumioError.h"
#include "framework/delegates/RemoteDelegate.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/LumioApplication.h"
#include "framework/lumio/view/AbstractApplicationMediator.h"
#include "framework/lumio/view/interfaces/ILumioApplication.h"
#include "tests/support/AppTest.h"

#include <QGuiApplication>

using namespace common::CommonNotifications;
using Shell = support::AppTest;

TEST_F(Shell, ChoosesItsConfigFileByPlatformAndLanguage)
{
    // The platform comes from the first word of the version string. Android with zh-CN gets a file
    // of its own, while iOS with zh-TW falls back to the English one.
    for (const auto& [version, language, file] :
         {std::tuple("AND 13,0,0,0", "zh-CN", "android-config-zh-CN.xml"),
          std::tuple("IOS 16,0,0,0", "zh-TW", "ios-config-en.xml")}) {
        device.runtime.version = version;
        device.runtime.language = language;
        // Emptied so that first() is the opening request of this launch and not of the round
        // before.
        device.network.requests.clear();
        launch();
        EXPECT_EQ(device.network.requests.first().url.fileName(), file);
        EXPECT_EQ(appState(), "login");
    }

    device.runtime.version = "WIN 11,0,0,0";
    EXPECT_EQ(support::errorOf([this] { launch(); }), "Unsupported platform - WIN 11,0,0,0");
}

TEST_F(Shell, DoublesEverythingOnAScreenWiderThan1500)
{
    launch();
    // The limit itself is not doubled: 1500 stays 1500, while 2048 by 1536 is laid out as 1024 by
    // 768 and drawn at twice the size.
    resize(1500, 1000);
    EXPECT_EQ(stage().root().width(), 1500);
    resize(2048, 1536);
    EXPECT_EQ(stage().root().size(), QSizeF(1024, 768));
}

TEST_F(Shell, ShowsABusyPointerDuringCallsOnlyWhereItIsAskedFor)
{
    launch();
    server.hold("login");
    submitSignIn(NEWCOMER, PASSWORD);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "a tablet has no pointer";
    server.restore("login");
    settle();

    signOut();
    delegates::RemoteDelegate::setShowBusyCursor(true);
    server.hold("login");
    // Two calls are now waiting. Qt keeps override cursors on a stack, so the pointer returns to
    // normal only when each call has taken its own off.
    submitSignIn(NEWCOMER, PASSWORD);
    submitSignIn(MEI, PASSWORD);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);

    // The first answer is no longer waited for, and ends its pointer all the same.
    server.restore("login");
    settle();
    EXPECT_EQ(appState(), "title");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(Shell, TellsSwipesByTheirWayAcrossAndCountsAnUprightOneAsLeft)
{
    launch();
    drag({700, 300}, {300, 300});
    drag({300, 300}, {700, 300});
    // Straight down, with no sideways travel, which gives direction 0 and counts as left.
    drag({500, 200}, {500, 600});
    QStringList swipes;
    // The two lists are joined by kind and not by time, so the upright swipe comes before the
    // rightward one although it was made last. The number is the sign of the sideways travel: 700
    // to 300 gives -1, and 300 to 700 gives 1.
    for (const auto& note : sent(GESTURE_SWIPE_LEFT) + sent(GESTURE_SWIPE_RIGHT))
        swipes.append(note.name() + ' ' + QString::number(note.body(GESTURE_SWIPE_LEFT)));
    EXPECT_EQ(swipes,
              QStringList({"gesture_swipe_left -1", "gesture_swipe_left 0", "gesture_swipe_right 1"}));
}

TEST_F(Shell, OnlyClosingAFatalErrorExits)
{
    launch();
    // The false makes the error non-fatal; the later calls leave it out and get a fatal one. Tags
    // in the message are shown as plain characters.
    send({LUMIO_ERROR, common::LumioError::create("1", "<b>The disk is full.</b>", false), "warning"});
    EXPECT_EQ(visibleTexts("errorView"), QStringList({"Please note", "<b>The disk is full.</b>", "OK"}));
    screenshot("startup-error-dialog");
    // A failed login without details opens a dialog too, which is why two have to be closed.
    send({INVALID_LOGIN, nullptr});
    tap("errorView/closeButton");
    tap("errorView/closeButton");
    EXPECT_FALSE(sees("errorView"));
    EXPECT_EQ(device.system.exits, 0);

    send({LUMIO_ERROR, common::LumioError::create("1", "No way on.")});
    tap("errorView/closeButton");
    // Sets the counter back to 0, so the check at the end counts only the second fatal error.
    EXPECT_EQ(std::exchange(device.system.exits, 0), 1);

    // Whatever closes a fatal error's dialog ends the run as its button does.
    send({LUMIO_ERROR, common::LumioError::create("1", "No way on.")});
    send(lumio::LXNotifications::CLOSE_ALL_POPUPS);
    EXPECT_FALSE(sees("errorView"));
    EXPECT_EQ(device.system.exits, 1);
}

TEST_F(Shell, AnErrorReportedTwiceShowsOneDialogAndNoneStacksOnAFatalOne)
{
    launch();
    const auto dialogs = [this] { return views<common::ErrorView>().size(); };
    send({LUMIO_ERROR, common::LumioError::create("7", "The disk is full.", false)});
    // The same number and text as the dialog still open, so no second one appears. Once it has
    // been closed, the same error is shown again.
    send({LUMIO_ERROR, common::LumioError::create("7", "The disk is full.", false)});
    EXPECT_EQ(dialogs(), 1);
    send({LUMIO_ERROR, common::LumioError::create("8", "The pen is dry.", false)});
    EXPECT_EQ(dialogs(), 2) << "another failure has its own say";
    tap("errorView/closeButton");
    tap("errorView/closeButton");
    send({LUMIO_ERROR, common::LumioError::create("7", "The disk is full.", false)});
    EXPECT_EQ(dialogs(), 1) << "a closed dialog may come again";
    tap("errorView/closeButton");

    send({LUMIO_ERROR, common::LumioError::create("1", "No way on.")});
    // A fatal dialog keeps later errors from opening another on top, so a single tap both clears
    // the screen and ends the run.
    send({LUMIO_ERROR, common::LumioError::create("8", "The pen is dry.", false)});
    EXPECT_EQ(dialogs(), 1);
    tap("errorView/closeButton");
    EXPECT_EQ(device.system.exits, 1);
    EXPECT_FALSE(sees("errorView"));
}

TEST_F(Shell, AnOfflineStartRecoversAndLaterLossesAreExplained)
{
    server.stop();
    launch();
    EXPECT_EQ(appState(), "nonetwork");
    EXPECT_EQ(textOf("noNetWorkLabel"), "");
    // An error notification without a body still gives a usable dialog, with a title and a button
    // but no message.
    send({LUMIO_ERROR, nullptr});
    EXPECT_EQ(visibleTexts("errorView"), QStringList({"There is a problem...", "OK"}));
    tap("errorView/closeButton");

    server.start();
    advance(5s);
    settle();
    signIn();

    server.stop();
    // The check comes after 30 seconds: at 20 the loss is still unnoticed, and 10 more bring it to
    // light.
    advance(20s);
    EXPECT_EQ(appState(), "title") << "while the network is there it is checked only every 30 s";
    advance(10s);
    EXPECT_EQ(appState(), "nonetwork");
    EXPECT_TRUE(textOf("noNetWorkLabel").contains("connection"));
    screenshot("startup-no-network");
}

TEST_F(Shell, WithoutAReconnectIntervalTheNetworkIsCheckedOnlyWhenTheTabletComesToTheFront)
{
    // An interval of 0 switches the timed check off, so even ten minutes without a server leave
    // the state as it was.
    editConfig("ReconnectInterval>5<", "ReconnectInterval>0<");
    signIn();
    server.stop();
    advance(10min);
    EXPECT_EQ(appState(), "title");

    // Stands for the tablet coming to the front, the one event here that makes the application
    // look at the network.
    emit device.system.activated();
    settle();
    EXPECT_EQ(appState(), "nonetwork");
}

TEST_F(Shell, AMenuThatCannotBeLoadedEndsTheRunOnEitherEndingPage)
{
    server.fail("xhtmlLoad");
    for (const QString platform : {"tablet", "browser"}) {
        // The first round replaces the text with itself, so the second still finds tablet to turn
        // into browser.
        editConfig("<platform>tablet|", "<platform>" + platform + '|');
        // The inner parentheses keep the comma from splitting the macro's arguments. The error
        // leaves the calls, yet the application must already have reached its ending page.
        EXPECT_THROW((launch(), signIn()), base::Error);
        EXPECT_EQ(appState(), "ending");
        tap("errorView/closeButton");
        EXPECT_TRUE(visibleTexts("creditsView").join(" ").contains("About Bandwise\nBandwise is made"));
        screenshot("startup-ending-" + platform);
        // Clears what the device has stored, so the next round does not start from this one's
        // data.
        device.store.objects.clear();
    }

    // These taps act on the ending page of the last round, the browser one, and their order fixes
    // the order of the opened pages.
    tap("weWouldLabel");
    tap("moreButton");
    EXPECT_EQ(device.browser.opened, QStringList({server.url("/questionnaire/pkvv2feedback.php"),
                                                  "https://www.example.com/bandwise"}));
}

TEST(ApplicationMediator, TakesOnlyTheMarkedFrameworkApplication)
{
    struct MarkedObject : QObject, lumio::ILumioApplication {};
    // Extends the right class but lacks the interface. The override is there to make the type
    // constructible, and its body is not expected to run.
    struct UnmarkedApplication : lumio::LumioApplication {
        lumio::LumioFacade& onInitialize(ui::Stage&) override { throw base::Error("Never launched"); }
    };
    QObject plain;
    MarkedObject marked;
    UnmarkedApplication unmarked;
    // The plain object lacks both the interface and the base class and gets the interface message,
    // so that test comes first; only an object with the interface reaches the second.
    for (const auto& [application, error] :
         {std::pair<QObject*, QString>(&plain, "The main application must implement "
                                               "com.quillonworks.lumio.view.interfaces.ILumioApplication"),
          {&unmarked,
           "The main application must implement com.quillonworks.lumio.view.interfaces.ILumioApplication"},
          {&marked, "The main application must extend com.quillonworks.lumio.LumioApplication"}}) {
        EXPECT_EQ(support::errorOf(
                      [&] { lumio::AbstractApplicationMediator("ApplicationMediator", *application); }),
                  error);
    }
}
