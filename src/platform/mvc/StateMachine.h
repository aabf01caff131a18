#pragma once

#include "platform/mvc/Mediator.h"

#include <QHash>

#include <optional>

namespace mvc {

/// A table-driven machine that is moved by `ACTION` notifications and announces each move with `CHANGED`.
/// Registering it enters the initial state.
class StateMachine final : public Mediator {
    Q_OBJECT

public:
    static constexpr char NAME[] = "StateMachine";
    /// Begins the names of the machine's own notifications, and no others.
    static constexpr char PREFIX[] = "state_machine/";
    /// The type is the action.
    static constexpr Name<> ACTION{"state_machine/action"};
    /// The body and the type are the name of the new state.
    static constexpr Name<QString> CHANGED{"state_machine/changed"};

    struct Transition {
        QString action;
        QString target;
        /// When given, the transition exists only while this answers true.
        std::function<bool()> guard;
    };

    struct State {
        /// Sent and handled before the state becomes current.
        std::optional<Notification> entering;
        QList<Transition> transitions;
    };

    using Table = QHash<QString, State>;

    StateMachine(Table states, QString initialState);

    /// Empty until the initial state has been entered.
    const QString& currentState() const { return m_current; }

    QStringList listNotificationInterests() const override { return {ACTION}; }
    void handleNotification(const Notification& note) override;
    void onRegister() override { enter(m_initial); }

private:
    void enter(const QString& state);

    const Table m_states;
    const QString m_initial;
    QString m_current;
};

} // namespace mvc
