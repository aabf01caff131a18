/*
 * Checks how the facade gives mediators to views and in which order it delivers notifications. The
 * names of the mediators are taken from the log and then looked up in the facade, which shows
 * whether each is still registered. The class with Q_OBJECT is defined in this source file, so the
 * .moc file has to be included at its end.
 */
#include "app/tolva/TOLVANotifications.h"
#include "app/tolva/view/login/LoginView.h"
#include "framework/common/CommonNotifications.h"
#include "platform/mvc/StateMachine.h"
#include "tests/support/AppTest.h"

#include <QRegularExpression>

namespace {

using namespace common::CommonNotifications;

/// A screen of its own that borrows the login screen's looks, and is mediated by nobody.
class OwnLoginView final : public tolva::LoginView {
    Q_OBJECT
};

class AutoMediation : public support::AppTest {
protected:
    /// The names under which login screens have been given a mediator since the test began.
    static QStringList loginMediatorNames()
    {
        // Tied to the wording of the log line: the name is the word after "name=" and before the
        // closing bracket. If that wording changes, no names are found.
        static const QRegularExpression named(R"(Auto-mediating with mediator LoginMediator .*name=(\w+)\))");
        QStringList names;
        for (const QString& line : support::loggedLines()) {
            if (const auto match = named.match(line); match.hasMatch())
                names.append(match.captured(1));
        }
        return names;
    }
};

TEST_F(AutoMediation, GivesEachViewOfAMappedClassOneMediatorForEachStayOnTheStage)
{
    launch();
    auto* shown = view<tolva::LoginView>();
    ASSERT_NE(shown, nullptr);
    // Neither call may make a mediator: the first view already has one, and the second is of a
    // subclass, which is not mapped itself.
    facade().onViewAdded(shown);
    OwnLoginView own;
    facade().onViewAdded(&own);
    const QStringList first = loginMediatorNames();
    ASSERT_EQ(first.size(), 1);
    EXPECT_NE(facade().retrieveMediator(first[0]), nullptr);

    signIn();
    // Leaving the stage removes the mediator, and coming back makes another under a new name.
    EXPECT_EQ(facade().retrieveMediator(first[0]), nullptr);
    signOut();
    const QStringList both = loginMediatorNames();
    ASSERT_EQ(both.size(), 2);
    EXPECT_NE(both[1], first[0]);
    EXPECT_NE(facade().retrieveMediator(both[1]), nullptr);
}

TEST_F(AutoMediation, OffersEveryNotificationToTheStartUpFirstAndTheTabletExitsWithoutSigningOut)
{
    signIn();
    QStringList delivered;
    // Writes each delivery as name(type), or as the name alone where there is no type. One
    // TOLVA_REGISTER is thus seen twice: first as a state machine action with its name as the
    // type, then as itself.
    QObject::connect(&facade(), &mvc::Facade::delivering, [&](const mvc::Notification& note) {
        delivered.append(note.type().isEmpty() ? note.name() : note.name() + '(' + note.type() + ')');
    });
    send({tolva::TOLVANotifications::TOLVA_REGISTER, "https://www.example.com/register?a b"});
    send({mvc::StateMachine::ACTION, "nothing"});
    EXPECT_EQ(delivered, QStringList({"state_machine/action(tolva/tolva_register)", "tolva/tolva_register",
                                      "state_machine/action(nothing)"}));
    EXPECT_EQ(device.browser.opened, QStringList{"https://www.example.com/register?a b"});

    send(EXIT);
    EXPECT_EQ(device.system.exits, 1);
    EXPECT_TRUE(server.calls("logout").empty());
    EXPECT_EQ(appState(), "title");
}

} // namespace

#include "AutoMediationTest.moc"
