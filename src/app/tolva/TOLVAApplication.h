#pragma once

#include "framework/lumio/LumioApplication.h"
#include "platform/device/Scheduler.h"

namespace tolva {

/// The exam application. Its state, which its mediator sets, chooses the screen: "loading", "login", "title",
/// "ending" or "nonetwork". A screen is made when it is first needed and then kept for the whole run.
class TOLVAApplication : public lumio::LumioApplication {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("There is one application, made by main")
    /// Whether the loading screen shows its spinner: only once the wait has lasted a while.
    Q_PROPERTY(bool spinning READ isSpinning NOTIFY spinningChanged)

public:
    /// The product codes of the exam's two modules.
    static constexpr char ACADEMIC_MODULE[] = "52";
    static constexpr char GENERAL_TRAINING_MODULE[] = "53";

    TOLVAApplication();

    bool isSpinning() const { return m_spinning; }

signals:
    void spinningChanged();

private:
    void showScreen();
    void onCreationComplete();
    void followLoading();
    void setSpinning(bool spinning);

    QHash<QString, QQuickItem*> m_screens;
    device::Timer m_spinnerDelay;
    bool m_spinning = false;
};

} // namespace tolva
