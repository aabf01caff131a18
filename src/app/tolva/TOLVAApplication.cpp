#include "app/tolva/TOLVAApplication.h"

#include "app/tolva/view/login/LoginView.h"
#include "app/tolva/view/title/TitleView.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/LumioFacade.h"
#include "framework/lumio/view/ending/EndingView.h"
#include "framework/lumio/view/nonetwork/NoNetworkView.h"
#include "framework/util/StateUtil.h"
#include "platform/device/Device.h"
#include "platform/ui/Slot.h"
#include "platform/ui/Stage.h"

namespace tolva {

namespace {

using namespace std::chrono_literals;

/// A wait shorter than this shows the loading screen still. A spinner would only flicker, and while it turns
/// the interface thread waits for the frames that draw it, so the answers that end the wait come in later.
constexpr auto SPINNER_DELAY = 500ms;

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
    return nullptr;
}

} // namespace

TOLVAApplication::TOLVAApplication()
{
    util::StateUtil::addStates(*this, {"loading", "login", "title", "ending", "nonetwork"}, true);
    base::on(this, &TOLVAApplication::currentStateChanged, this, [this] { showScreen(); });
    base::on(this, &TOLVAApplication::creationComplete, this, [this] { onCreationComplete(); });
}

void TOLVAApplication::showScreen()
{
    QQuickItem*& screen = m_screens[currentState()];
    if (!screen && (screen = createScreen(currentState())))
        screen->setParent(this);
    part<ui::Slot>("bodyGroup")->setItem(screen);
    followLoading();
}

void TOLVAApplication::followLoading()
{
    if (currentState() != u"loading") {
        m_spinnerDelay.stop();
        setSpinning(false);
    } else if (!m_spinning && !m_spinnerDelay.isRunning()) {
        m_spinnerDelay.startOnce(*device().scheduler, SPINNER_DELAY, [this] { setSpinning(true); });
    }
}

void TOLVAApplication::setSpinning(bool spinning)
{
    base::assign(this, m_spinning, spinning, &TOLVAApplication::spinningChanged);
}

void TOLVAApplication::onCreationComplete()
{
    stage().setTitle("Bandwise V2");
    followLoading();
    facade().sendNotification({lumio::LXNotifications::STARTUP, this});
}

} // namespace tolva
