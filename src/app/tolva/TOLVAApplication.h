#pragma once

#include "framework/lumio/LumioApplication.h"
#include "framework/lumio/view/interfaces/ILumioApplication.h"

namespace tolva {

/// The exam application. Its state, which its mediator sets, chooses the screen: "loading", "login", "title",
/// "ending" or "nonetwork". A screen is made when it is first needed and then kept for the whole run.
class TOLVAApplication : public lumio::LumioApplication, public lumio::ILumioApplication {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("There is one application, made by main")

public:
    /// The product codes of the exam's two modules.
    static constexpr char ACADEMIC_MODULE[] = "52";
    static constexpr char GENERAL_TRAINING_MODULE[] = "53";

    TOLVAApplication();

    /// Makes the screen of `state` and its skin before the state is reached, as the start-up does for the
    /// sign-in screen while the account is on its way.
    void prepareScreen(const QString& state);
    /// The screen of `state`; null while it has not been made.
    QQuickItem* screen(const QString& state) const { return m_screens.value(state); }

private:
    QQuickItem* makeScreen(const QString& state);
    void showScreen();
    void onCreationComplete();

    QHash<QString, QQuickItem*> m_screens;
};

} // namespace tolva
