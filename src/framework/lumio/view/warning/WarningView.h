#pragma once

#include "framework/lumio/view/base/LumioMediator.h"
#include "framework/lumio/vo/ExerciseRequests.h"

namespace lumio {

/// The learner's answer to a warning, which the view raises on itself before its window closes.
struct WarningEvent {
    static constexpr QLatin1StringView YES{"yes"};
    static constexpr QLatin1StringView NO{"no"};

    QString type;
};

/// Asks before the learner loses work; the mediator carries out the answer, and then the window closes.
class WarningView : public lumio::LumioView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString message READ message NOTIFY copyChanged)
    Q_PROPERTY(QString losingAnswer READ losingAnswer CONSTANT)
    /// Half the width and 45 % of the height of the stage, and never less than 280 by 80.
    Q_PROPERTY(QSizeF bodySize READ bodySize NOTIFY bodySizeChanged)

public:
    /// Empty for an unknown type.
    QString message() const;
    /// The button whose answer lets the held action go through and so throws the work away: "yesButton",
    /// or "noButton" where yes shows the unseen feedback first; empty where neither loses anything.
    QString losingAnswer() const;
    QSizeF bodySize() const;

    /// Set both before the view reaches the stage. The type is one of `DataLossWarning`'s.
    QString type;
    DataLossWarning body;

    Q_INVOKABLE void yes() { emit answered({WarningEvent::YES}); }
    Q_INVOKABLE void no() { emit answered({WarningEvent::NO}); }

signals:
    void answered(const lumio::WarningEvent& event);
    void bodySizeChanged();

protected:
    void onSkinAttached() override;
    void onAddedToStage() override;
};

class WarningMediator final : public ViewMediator<WarningView> {
public:
    using ViewMediator::ViewMediator;

    void onRegister() override;

private:
    void onYes();
    void onNo();
    void sendHeldNotification();
};

} // namespace lumio
