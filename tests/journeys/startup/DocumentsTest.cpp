/*
 * Follows documents from a load request to their answer: fetched or taken from the cache, refused
 * as too large, missing, damaged, or arriving too late. Each test serves or holds a file on the
 * test server, sends XHTML_LOAD with a reference, and looks at the notifications that come back.
 * Sign-in happens in SetUp, so the menu document is already loaded when a test begins. The
 * identity of the reference object matters throughout, as both the cache and the answers go by it.
 */
#include "framework/common/CommonNotifications.h"
#include "framework/common/vo/LumioError.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/model/XHTMLProxy.h"
#include "framework/lumio/vo/Href.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "tests/support/AppTest.h"

namespace {

using lumio::Href;
using lumio::LumioProxy;
using namespace common::CommonNotifications;
using namespace lumio::LXNotifications;

// The placeholder stands in two attributes, but it is replaced in href and left as it is in title.
// The accented letter shows whether the encoding survives the way from server to document.
constexpr char PAGE[] = R"(<html xmlns="http://www.w3.org/1999/xhtml">
    <body><a id="link" href="{contentPath}/a.pdf" title="{contentPath}">café</a></body></html>)";

class Documents : public support::AppTest {
protected:
    void SetUp() override
    {
        server.serve("page.xml", PAGE);
        signIn();
    }

    std::shared_ptr<Href> hrefTo(const QString& file, bool serverSide = false) const
    {
        return proxy<LumioProxy>().createRelativeHref(Href::EXERCISE, file, serverSide);
    }

    // References are compared as pointers, so a clone of a reference has answers of its own even
    // though it names the same file.
    QList<std::shared_ptr<textLayout::XHTML>> answersFor(const std::shared_ptr<Href>& href) const
    {
        QList<std::shared_ptr<textLayout::XHTML>> documents;
        for (const mvc::Notification& note : sent(XHTML_LOADED)) {
            if (note.body(XHTML_LOADED).href == href)
                documents.append(note.body(XHTML_LOADED).xhtml);
        }
        return documents;
    }
};

TEST_F(Documents, AreFetchedOnceForEachReferenceObject)
{
    const auto href = hrefTo("page.xml");
    // A second request goes out for the same reference before the first is answered. The two share
    // one fetch and one answer.
    facade().sendNotification({XHTML_LOAD, href});
    send({XHTML_LOAD, href});
    ASSERT_EQ(answersFor(href).size(), 1);

    facade().sendNotification({XHTML_LOAD, href});
    ASSERT_EQ(answersFor(href).size(), 2) << "the cache answers at once";
    EXPECT_EQ(answersFor(href)[0], answersFor(href)[1]);
    EXPECT_EQ(server.requests("page.xml").size(), 1u);

    // A clone is not found in the cache, so the file is requested a second time.
    send({XHTML_LOAD, href->clone()});
    EXPECT_EQ(server.requests("page.xml").size(), 2u);

    const xml::Node link =
        std::dynamic_pointer_cast<lumio::Exercise>(answersFor(href)[0])->getElementById("link");
    EXPECT_EQ(link.attribute("href"), server.url("/content/tolva/a.pdf"));
    EXPECT_EQ(link.attribute("title"), "{contentPath}");
    EXPECT_EQ(link.text(), "café");
}

TEST_F(Documents, AReloadReplacesTheMenuUnderItsReferenceAndTransformsDoNotPileUp)
{
    const auto first = proxy<LumioProxy>().menuXHTML();
    send({XHTML_LOAD, hrefTo("page.xml")});
    // Asking for the menu by its own reference gets the document already held, and is not
    // announced as a newly loaded menu.
    send({XHTML_LOAD, first->href()});
    EXPECT_EQ(sent(MENU_XHTML_LOADED).size(), 1);

    send(MENU_XHTML_RELOAD);
    EXPECT_EQ(sent(MENU_XHTML_LOADED).size(), 2);
    // The reload makes a new document but keeps the reference object, so whoever holds the
    // reference can still ask for the menu by it.
    EXPECT_NE(proxy<LumioProxy>().menuXHTML(), first);
    EXPECT_EQ(proxy<LumioProxy>().menuXHTML()->href(), first->href());
    // This is the second load of the menu under the same reference. If each load added its
    // transforms to those already there, the list would hold eight names and not four.
    EXPECT_EQ(server.calls("xhtmlLoad").back().argument(0)["transforms"],
              amf::Value(amf::Array{"ProgressExerciseScoresTransform", "ProgressSummaryTransform",
                                    "HiddenContentTransform", "DirectStartDisableTransform"}));
}

// Neither is held whole: each would take many times its size in memory before it could show.
TEST_F(Documents, LargerThanTheServerMaySendAreRefusedAsTooLarge)
{
    // The text alone is 33 MB, one more than the 32 MB that the message gives as the limit.
    const QByteArray huge = "<html><body><p>" + QByteArray(33 * 1024 * 1024, 'a') + "</p></body></html>";
    server.serve("reading/gardens-in-the-sky.xml", huge);
    openItem("reading/gardens-in-the-sky.xml");
    EXPECT_EQ(textOf("errorMessage"), "This exercise (reading/gardens-in-the-sky.xml) is too large to open: "
                                      "Bandwise opens files of up to 32 MB.");
    screenshot("exercise-too-large");
    tap("errorView/closeButton");
    EXPECT_EQ(device.system.exits, 0);

    server.serve("menu-Academic-FullVersion.xml", huge);
    send(MENU_XHTML_RELOAD);
    EXPECT_EQ(textOf("errorMessage"),
              "Your course could not be loaded (menu-Academic-FullVersion.xml). The file is "
              "too large: Bandwise opens files of up to 32 MB.");
}

TEST_F(Documents, AMissingFileIsReportedToItsAskerAndABrokenOneToTheLearner)
{
    const auto href = hrefTo("later.xml");
    send({XHTML_LOAD, href});
    // A file that is not there is reported by a notification carrying the asker's own reference,
    // and the learner sees no dialog.
    EXPECT_EQ(sent(XHTML_LOAD_IOERROR).value(0).body(XHTML_LOAD_IOERROR).href, href);
    EXPECT_FALSE(sees("errorView"));

    // The body is never closed, so this is not well-formed XML. The same reference is used again,
    // which shows that the earlier failure was not kept as its answer.
    server.serve("later.xml", "<html><body></html>");
    send({XHTML_LOAD, href});
    EXPECT_TRUE(textOf("errorMessage").startsWith("The file later.xml is damaged"));
    EXPECT_TRUE(answersFor(href).isEmpty());
    EXPECT_EQ(appState(), "title");
}

TEST_F(Documents, TheCodeOfAFaultDecidesHowItIsShown)
{
    // Each case gives the server's code, the notification expected, whether the error is fatal,
    // and how its text begins. 304 is the one that lets the run go on, 999 is reported as invalid
    // data, and the authentication error gets words of its own instead of the server's.
    for (const auto& [code, name, isFatal, message] :
         {std::tuple("303", LUMIO_ERROR, true, "Refused"),
          {"301", LUMIO_ERROR, true, "Refused"},
          {"304", LUMIO_ERROR, false, "Refused"},
          {"999", INVALID_DATA, true, "Refused"},
          {"AMFPHP_AUTHENTICATE_ERROR", LUMIO_ERROR, true, "You have been signed out"}}) {
        SCOPED_TRACE(code);
        // The notifications pile up over the rounds, since nothing is launched in between. The
        // count is therefore compared with the one before: 301 brings the second LUMIO_ERROR, 304
        // the third.
        const qsizetype before = sent(name).size();
        server.fail("xhtmlLoad", {code, "Refused"});
        send({XHTML_LOAD, hrefTo("page.xml", true)});

        ASSERT_EQ(sent(name).size(), before + 1);
        const auto error = sent(name).last().body(name);
        EXPECT_EQ(error->isFatal, isFatal);
        EXPECT_TRUE(error->errorContext.startsWith(message));
    }
}

TEST_F(Documents, AnswersThatArriveAfterTheSignOutAreDropped)
{
    const auto plain = hrefTo("page.xml");
    // The same file is asked for in both ways: as a plain file, and through the server's xhtmlLoad
    // call. Both are held, so that the sign-out comes before either answer.
    const auto remote = hrefTo("page.xml", true);
    server.hold("page.xml");
    server.hold("xhtmlLoad");
    send({XHTML_LOAD, plain});
    send({XHTML_LOAD, remote});
    signOut();

    server.restore("page.xml");
    server.restore("xhtmlLoad");
    settle();
    for (const auto& href : {plain, remote}) {
        EXPECT_TRUE(answersFor(href).isEmpty());
        // A late document may not enter the cache either, or it would be there after the sign-out.
        EXPECT_FALSE(proxy<lumio::XHTMLProxy>().hasLoadedResource(href));
    }
}

} // namespace
