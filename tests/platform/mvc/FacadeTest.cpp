/*
 * Sends notifications through a facade and compares the order in which commands and mediators
 * heard them. Both append words to one Story in the facade's shared state, and told() joins and
 * empties it, so each expectation covers only what happened since the last one.
 */
#include "platform/mvc/Facade.h"
#include "platform/mvc/StateMachine.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/Testing.h"

namespace {

constexpr mvc::Name<int> OUTER{"outer"};
constexpr mvc::Name<> INNER{"inner"};

struct Story {
    QStringList lines;
};

struct TellingCommand : mvc::Command {
    void execute(const mvc::Notification& note) override
    {
        shared<Story>().lines << "command:" + note.name();
    }
};

class Listener : public mvc::Mediator {
public:
    Listener(const QString& name, std::function<void(const mvc::Notification&)> react = {})
        : Mediator(name), m_react(std::move(react))
    {
    }

    QStringList listNotificationInterests() const override
    {
        return {OUTER, INNER, mvc::StateMachine::CHANGED};
    }
    void handleNotification(const mvc::Notification& note) override
    {
        // The reaction runs before the line is written, so whatever it sends is recorded ahead of
        // this mediator's own line.
        if (m_react)
            m_react(note);
        // A state change carries the state's name as its type, so entering "shut" is written as
        // "a:shut".
        shared<Story>().lines << mediatorName() + ':' + (note.type().isEmpty() ? note.name() : note.type());
    }
    void onRegister() override
    {
        // The callback captures `this`, so the timer is bound to the registration and must not
        // fire once the mediator is removed.
        device().scheduler->after(1s, registration(),
                                  [this] { shared<Story>().lines << mediatorName() + ":timer"; });
    }

private:
    std::function<void(const mvc::Notification&)> m_react;
};

class Bus : public testing::Test {
protected:
    QString told() { return std::exchange(facade.sharedState().get<Story>().lines, {}).join(' '); }

    // Declared before the facade, which is built on it and has to be destroyed first.
    support::FakeDevice device;
    mvc::Facade facade{device};
};

} // namespace

TEST_F(Bus, DeliveryNestsAndSkipsWhoeverWasRemovedMeanwhile)
{
    facade.registerCommand<TellingCommand>(OUTER);
    facade.registerCommand<TellingCommand>(INNER);
    mvc::Notification held;
    facade.registerMediator(std::make_unique<Listener>("a", [&](const mvc::Notification& note) {
        if (note.is(OUTER)) {
            held = note;
            facade.sendNotification(INNER);
            // The mediator removes itself while its handler runs, yet still writes "a:outer"
            // afterwards, so it has to live until the handler returns.
            facade.removeMediator("a");
            facade.removeMediator("b");
        }
    }));
    facade.registerMediator(std::make_unique<Listener>("b"));
    facade.registerMediator(std::make_unique<Listener>("c"));

    facade.sendNotification({OUTER, 7});
    // INNER reaches all three listeners before OUTER goes on. By then "b" is gone, so it has an
    // inner line but no outer one.
    EXPECT_EQ(told(), "command:outer command:inner a:inner b:inner c:inner a:outer c:outer");

    facade.removeCommand(OUTER);
    facade.sendNotification(held);
    // Three timers were started, but only that of "c" still has a registered owner.
    device.time.advance(1s);
    EXPECT_EQ(told(), "c:outer c:timer");
    EXPECT_EQ(held.body(OUTER), 7);
}

TEST_F(Bus, TheStateMachineEntersBeforeItAnnouncesAndHeedsGuards)
{
    bool open = false;
    // Registered before the state machine, so that it hears the first state being entered.
    facade.registerMediator(std::make_unique<Listener>("a"));
    facade.registerMediator(std::make_unique<mvc::StateMachine>(
        mvc::StateMachine::Table{{"shut", {{}, {{"push", "through", [&] { return open; }}}}},
                                 {"through", {INNER, {}}}},
        "shut"));
    const auto act = [&](const QString& action) {
        facade.sendNotification({mvc::StateMachine::ACTION, action});
    };

    // The guard refuses "push" and the table has no "pull", so the first state is all that is
    // announced.
    act("push");
    act("pull");
    EXPECT_EQ(told(), "a:shut");
    open = true;
    // The first push sends the INNER of "through" and then the change; the second finds no
    // transition there and tells nothing.
    act("push");
    act("push");
    EXPECT_EQ(told(), "a:inner a:through");
}
