/*
 * Gives the help page its texts, its column count and the arithmetic for its page dots. The part
 * names are looked up in the skin, so one class can serve skins that hold different parts.
 */
#include "app/tolva/view/help/HelpView.h"

#include "app/tolva/view/support/SupportCopy.h"
#include "framework/common/vo/config/Config.h"
#include "platform/device/Device.h"

#include <cmath>

namespace tolva {

int HelpView::columnCount() const
{
    // Until there is a configuration, the page has two columns.
    return config && config->languageCode() == "ZH" ? 1 : 2;
}

QString HelpView::contactText() const
{
    return supportContactText(*this);
}

int HelpView::pageAt(qreal scrollPosition, qreal viewportWidth)
{
    // With a viewport 400 wide, position 850 gives floor(2.125) = 2, and position -30, from
    // pulling past the left edge, gives -1, which is clamped to 0. A width of 0 makes the quotient
    // infinite or not a number, hence the test before the cast.
    const qreal page = std::floor(scrollPosition / viewportWidth);
    return std::isfinite(page) ? std::clamp(static_cast<int>(page), 0, PAGE_COUNT - 1) : 0;
}

void HelpView::openRegistration() const
{
    openCopyLink("helpPageRegisterButtonLink");
}

void HelpView::onViewCreationComplete()
{
    LumioView::onViewCreationComplete();
    // Each pair is a part's name and its text; the copy id is not always the part's name.
    const std::pair<const char*, QString> texts[] = {
        {"helpLabel", copy("Help")},
        {"keyScreenSpan", copy("keyScreenSpan")},
        {"homeScreenIntroSpan", copy("homeScreenIntroSpan")},
        {"skillScreenIntroSpan", copy("skillScreenIntroSpan")},
        {"exerciseSreenIntroSpan", copy("exerciseSreenIntroSpan")},
        {"techProRichText", contactText()},
        {"contentProRichText", copy("contactUsContent2")},
        {"quillonRichText", copy("quillonRichText")},
        {"userManualLabel", copy("userManualLabel")},
        {"registerInfoButton", copy("registerInfoButton")},
    };
    for (const auto& [name, text] : texts) {
        if (QQuickItem* shown = part(name))
            shown->setProperty("text", text);
    }
}

void HelpView::onSkinAttached()
{
    LumioView::onSkinAttached();
    onPartClicked(part("userManualLabel"), [this] { openManual(); });
    onPartClicked(part("registerInfoButton"), [this] { openRegistration(); });
}

} // namespace tolva
