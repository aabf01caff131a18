/*
 * Checks how the XHTML document class trims and copies a parsed page, edits class attributes, and
 * brings linked style sheets into the page. The tests use the document and device held by the
 * fixture, or a page they build themselves. Style sheets arrive asynchronously, so a load is
 * started first, the queued work is flushed, and the results are read after that.
 */
#include "tests/framework/textLayout/RichTextFixture.h"

#include <QSignalSpy>

namespace textLayout {
namespace {

using testing::ElementsAre;

class XHTMLTest : public RichTextFixture {
protected:
    void loadStyleLinks()
    {
        document->loadStyleLinks(*device.http, *device.scheduler);
        flush();
    }
};

TEST_F(XHTMLTest, KeepsATrimmedCopyWithoutTheNamespace)
{
    const xml::Node source = xml::parse(
        "<html xmlns='http://www.w3.org/1999/xhtml' id='root'> <p id='p'> a <b>b</b>&#160;c </p></html>",
        xml::WhiteSpace::Preserve);
    XHTML page(source);
    EXPECT_EQ(page.toXMLString(), QString("<html id=\"root\"><p id=\"p\">a<b>b</b>\u00a0c</p></html>"));
    EXPECT_FALSE(page.getElementById("root"));
    // The selector matches both the root and the paragraph. The first in document order is the
    // root, and the extra match is logged rather than raised as an error.
    EXPECT_EQ(page.selectOne("p, #root"), page.xml());
    EXPECT_TRUE(
        support::wasLogged("selectOne(p, #root) returned more than 1 result.  Returning the first result"));

    page.clone()->getElementById("p").remove();
    EXPECT_TRUE(page.getElementById("p"));

    const QSignalSpy changes(&page, &XHTML::xmlChange);
    const auto map = page.flowElementXmlBiMap();
    // Setting the very same node changes nothing, whereas an equal clone is a new tree: it is
    // announced once and gets a new map from flow elements to nodes.
    page.setXml(page.xml());
    EXPECT_EQ(changes.size(), 0);
    page.setXml(page.xml().clone());
    EXPECT_EQ(changes.size(), 1);
    EXPECT_NE(page.flowElementXmlBiMap(), map);
}

TEST_F(XHTMLTest, EditsOneClassAtATime)
{
    const xml::Node node = xml::Node::element("p");
    XHTML::addClasses(node, {"correct", "used", "correct"});
    EXPECT_EQ(node.attribute("class"), "correct used");
    EXPECT_FALSE(XHTML::hasClass(node, "use"));

    node.setAttribute("class", "a selected  b selected");
    // Removing an absent class leaves even the double space alone; removing a present one takes
    // out both copies and joins the rest with single spaces.
    XHTML::removeClass(node, "absent");
    EXPECT_EQ(node.attribute("class"), "a selected  b selected");
    XHTML::removeClass(node, "selected");
    EXPECT_EQ(support::errorOf([&] { XHTML::addClass(node, "c d"); }),
              "Only a single class can be manipulated at a time");
    EXPECT_EQ(node.attribute("class"), "a b");
}

TEST_F(XHTMLTest, PutsTheScreenSheetInThePlaceOfItsLink)
{
    device.network.serve(ROOT + "/screen.css", "p > b {}");
    document = std::make_shared<XHTML>(
        xml::parse(
            "<html><head><style>before</style><link rel='stylesheet' href='screen.css'/>"
            "<link rel='stylesheet' media='print' href='print.css'/><style>after</style></head></html>"),
        documentOf("<html/>")->href(), true);
    const QSignalSpy announcements(document.get(), &XHTML::externalStylesheetsLoaded);

    // The second load starts while the first is unanswered, so one request must do for both, and
    // the print sheet is not fetched.
    document->loadStyleLinks(*device.http, *device.scheduler);
    EXPECT_FALSE(document->isExternalStylesheetsLoaded());
    loadStyleLinks();
    ASSERT_EQ(device.network.requests.size(), 1);
    EXPECT_EQ(device.network.requests[0].url.query(), QString::number(device.time.now().toMSecsSinceEpoch()));
    EXPECT_EQ(announcements.size(), 1);
    EXPECT_THAT(document->clone()->styleStrings(), ElementsAre("before", "p > b {}", "after"));
    EXPECT_TRUE(document->hasPrintStylesheet());
}

TEST_F(XHTMLTest, RefusesTwoScreenSheets)
{
    document =
        documentOf("<html><head><link rel='stylesheet'/><link rel='stylesheet' media='all'/></head></html>");
    EXPECT_EQ(support::errorOf([&] { loadStyleLinks(); }),
              "WREN!  You haven't put support for multiple stylesheets in yet");
}

} // namespace
} // namespace textLayout
