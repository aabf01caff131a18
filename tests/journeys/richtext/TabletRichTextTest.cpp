/*
 * Checks that rich text follows the style rules of the platform it runs on, and that its borders
 * stay sharp on a dense screen. The application is launched once for each runtime version, then
 * one paragraph is laid out, its computed font size is read and two pixels are compared.
 */
#include "framework/textLayout/components/XHTMLRichText.h"
#include "framework/textLayout/rendering/RenderFlow.h"
#include "framework/textLayout/vo/XHTML.h"
#include "platform/xml/Parser.h"
#include "tests/support/AppTest.h"

namespace textLayout {
namespace {

using TabletRichText = support::AppTest;

TEST_F(TabletRichText, FollowsThePlatformsMediumAndIsSharpOnADenseScreen)
{
    const xml::Node page = xml::parse(
        "<html><head><style>@media ios {p {font-size: 20px}} @media android {p {font-size: 30px}}"
        "span {display: block; width: 40px; height: 40px; border: 1px solid red; background-color: lime}"
        "</style></head><p><span/></p></html>");

    // Both expected sizes are 4 above the sheet's: 20 gives 24 and 30 gives 34.
    for (const auto& [version, fontSize] : {std::pair("IOS 1", 24), {"AND 1", 34}}) {
        device.runtime.version = version;
        launch();
        resize(2048, 1536);
        auto* richText = new XHTMLRichText;
        richText->setWidth(300);
        richText->setXhtml(std::make_shared<XHTML>(page));
        richText->setNodeId("p");
        richText->setParent(&stage().root());
        richText->setParentItem(&stage().root());
        flush();
        EXPECT_EQ(richText->renderFlow()->flow().computedFormat().fontSize, fontSize);

        const QImage screen = screenshot("rich-text-dense");
        // Neighbouring pixels hold pure border and pure fill, so a blurred edge would fail. CSS
        // lime is the same colour as Qt::green.
        EXPECT_EQ(screen.pixelColor(3, 40), QColor(Qt::red));
        EXPECT_EQ(screen.pixelColor(4, 40), QColor(Qt::green));
    }
}

} // namespace
} // namespace textLayout
