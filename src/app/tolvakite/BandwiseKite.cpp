/*
 * Builds the stage with the application on it and fits the start-up to the device. The platform
 * and the language pick the configuration file, and the operating system and the screen's width
 * pick the scale. `onInitialize` stores its choices in the runtime parameters and the shared text
 * settings before it creates the facade, so that what the facade runs finds them there. From then
 * on each swipe that the stage reports goes out as a notification.
 */
#include "app/tolvakite/BandwiseKite.h"

#include "app/tolva/view/login/LoginView.h"
#include "app/tolvakite/TOLVAKiteApplicationFacade.h"
#include "framework/common/CommonNotifications.h"
#include "framework/delegates/RemoteDelegate.h"
#include "framework/textLayout/RichTextSettings.h"
#include "platform/ui/Stage.h"

namespace tolvakite {

int RetinaRuntimeDPIProvider::runtimeDPI(const QString& operatingSystem, int screenWidth)
{
    const bool isDesktop = operatingSystem.contains("Mac") || operatingSystem.contains("Windows");
    // A width of 1500 still gives 160, and 1501 gives 320; a desktop system gives 160 at every
    // width.
    return !isDesktop && screenWidth > 1500 ? 2 * AUTHORING_DPI : AUTHORING_DPI;
}

std::unique_ptr<ui::Stage> BandwiseKite::start(device::Device& device)
{
    // The sign-in screen follows three round trips to the server: its skin, like the application's, compiles
    // while the graphics start.
    auto stage = std::make_unique<ui::Stage>(
        device, QUrl("qrc:/qt/qml/Bandwise/Skins/ApplicationStyleSheet.qml"),
        QList{&tolva::TOLVAApplication::staticMetaObject, &tolva::LoginView::staticMetaObject});
    // The theme's paper, so that the first frame, drawn before the loading screen, does not flash white.
    stage->setColor(QColor(0xF6, 0xF4, 0xEF));
    (new BandwiseKite)->launch(*stage);
    return stage;
}

lumio::LumioFacade& BandwiseKite::onInitialize(ui::Stage& stage)
{
    device::Runtime& runtime = stage.device().runtime;
    // An unlisted platform gives an empty string, which ends the start below.
    const QString platform =
        QHash<QString, QString>{{"IOS", "ios"}, {"AND", "android"}}.value(runtime.platform());
    if (platform.isEmpty())
        throw base::Error("Unsupported platform - " + runtime.version);

    // Only the exact "zh-CN" is kept: with "IOS" it gives "ios-config-zh-CN.xml", and "fr" gives
    // "ios-config-en.xml".
    const QString language = runtime.language == u"zh-CN" ? runtime.language : "en";
    runtime.parameters["configFile"] = platform + "-config-" + language + ".xml";
    setVersionNumber(runtime.applicationVersion);

    auto& richText = stage.shared<textLayout::RichTextSettings>();
    richText.media = platform;
    richText.fontSizeOffset = 4;

    // The rule outlives this call, so it holds its own copy of the system's name.
    stage.setScaleRule([system = runtime.operatingSystem](int width) {
        return qreal(RetinaRuntimeDPIProvider::runtimeDPI(system, width)) /
               RetinaRuntimeDPIProvider::AUTHORING_DPI;
    });
    base::on(&stage, &ui::Stage::swiped, this, [this](int offsetX) { onGestureSwipe(offsetX); });

    auto& facade = *new TOLVAKiteApplicationFacade(stage);
    // A tablet has no pointer to show it.
    delegates::RemoteDelegate::setShowBusyCursor(false);
    return facade;
}

void BandwiseKite::onGestureSwipe(int offsetX)
{
    using namespace common::CommonNotifications;
    // Zero counts as a swipe to the left.
    facade().sendNotification({offsetX < 1 ? GESTURE_SWIPE_LEFT : GESTURE_SWIPE_RIGHT, offsetX});
}

} // namespace tolvakite
