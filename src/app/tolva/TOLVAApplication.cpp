/*
 * Switches the application's screens by its state. A change of state leads to `showScreen()`,
 * which puts the screen from `makeScreen()` into the skin's body slot; `prepareScreen()` fills the
 * same cache earlier, so that the later switch finds the screen ready. Once created, the
 * application sends STARTUP with itself as the body.
 */
#include "app/tolva/TOLVAApplication.h"

#include "app/tolva/view/login/LoginView.h"
#include "app/tolva/view/title/TitleView.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/LumioFacade.h"
#include "framework/lumio/view/ending/EndingView.h"
#include "framework/lumio/view/nonetwork/NoNetworkView.h"
#include "framework/util/StateUtil.h"
#include "platform/ui/Slot.h"
#include "platform/ui/Stage.h"

namespace tolva {

namespace {

template <class View>
QQuickItem* createNamed(const char* name)
{
    auto* view = new View;
    view->setObjectName(name);
    return view;
}

QQuickItem* createScreen(const QString& state)
{
    if (state == u"login")
        return createNamed<LoginView>("loginView");
    if (state == u"title")
        return createNamed<TitleView>("titleView");
    if (state == u"ending")
        return createNamed<lumio::EndingView>("creditsView");
    if (state == u"nonetwork")
        return createNamed<lumio::NoNetworkView>("noNetworkView");
    // "loading" ends here too: it has no screen of its own.
    return nullptr;
}

} // namespace

TOLVAApplication::TOLVAApplication()
{
    util::StateUtil::addStates(*this, {"loading", "login", "title", "ending", "nonetwork"}, true);
    base::on(this, &TOLVAApplication::currentStateChanged, this, [this] { showScreen(); });
    base::on(this, &TOLVAApplication::creationComplete, this, [this] { onCreationComplete(); });
}

QQuickItem* TOLVAApplication::makeScreen(const QString& state)
{
    // A reference into the hash, so the assignment below stores the new screen. A state without a
    // screen keeps a null entry and is tried again next time.
    QQuickItem*& screen = m_screens[state];
    if (!screen && (screen = createScreen(state)))
        screen->setParent(this);
    return screen;
}

void TOLVAApplication::prepareScreen(const QString& state)
{
    // The cast also gives null for a null screen, so preparing "loading" does nothing, and a
    // second call stops at the existing skin.
    auto* screen = qobject_cast<ui::SkinnableComponent*>(makeScreen(state));
    if (!screen || screen->skin())
        return;
    // At the size of the slot that it will fill, so that its texts are laid out once.
    screen->setSize(part<ui::Slot>("bodyGroup")->size());
    screen->prepareSkin(stage());
}

void TOLVAApplication::showScreen()
{
    part<ui::Slot>("bodyGroup")->setItem(makeScreen(currentState()));
}

void TOLVAApplication::onCreationComplete()
{
    stage().setTitle("Bandwise V2");
    facade().sendNotification({lumio::LXNotifications::STARTUP, this});
}

} // namespace tolva
