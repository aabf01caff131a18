/*
 * Checks the view that hosts an exercise by the class name its document gives. A helper serves a
 * small document with the wanted name, signs in and opens it; the tests then look at the hosted
 * view, the events and the skin states. As the helper signs in on each call, a test has to sign
 * out before it calls it again.
 */
#include "framework/lumio/view/DynamicView.h"
#include "framework/lumio/events/LumioEvent.h"
#include "framework/lumio/view/anmplayer/AnmPlayerView.h"
#include "framework/lumio/view/exercise/ExerciseView.h"
#include "framework/lumio/view/xhtmlexercise/components/XHTMLExerciseView.h"
#include "framework/lumio/vo/Href.h"
#include "tests/support/AppTest.h"

namespace {

constexpr char EXERCISE[] = "reading/gardens-in-the-sky.xml";

class DynamicViewTest : public support::AppTest {
protected:
    /// Opens the sample's first reading exercise, whose model names `viewName`.
    lumio::DynamicView& openNaming(const QString& viewName)
    {
        // The document has to be on the server before the item is opened, because opening is what
        // fetches it.
        server.serve(EXERCISE,
                     ("<html><head><script id='model' type='application/xml'><view><name>" + viewName +
                      "</name></view></script></head><body><p>Read on.</p></body></html>")
                         .toUtf8());
        signIn();
        openItem(EXERCISE);
        lumio::DynamicView* dynamicView = view<lumio::DynamicView>();
        // The helper returns a reference, so a missing view has to end the test here.
        if (!dynamicView)
            throw base::Error("No exercise is shown");
        return *dynamicView;
    }
};

TEST_F(DynamicViewTest, ShowsOnlyTheViewsThatItKnowsAndNothingWithoutADocument)
{
    lumio::DynamicView& shown = openNaming(lumio::DynamicView::DEFAULT_VIEW);
    EXPECT_NE(qobject_cast<lumio::XHTMLExerciseView*>(shown.hostedView()), nullptr);

    // Taking the reference away removes the hosted view from the stage as well, and does not count
    // as an error.
    shown.setHref(nullptr);
    flush();
    EXPECT_EQ(shown.hostedView(), nullptr);
    EXPECT_TRUE(views<lumio::XHTMLExerciseView>().isEmpty());
    EXPECT_FALSE(sees("errorView"));

    // A class of the application that is no exercise view is not made, whatever the document says.
    signOut();
    support::allowWarning("perhaps the name is wrong");
    // A view of another screen, the hosting view itself and a plain Qt class. For each the place
    // stays empty and the name is logged.
    for (const QString name : {"tolva::TitleView", "lumio::DynamicView", "QQuickItem"}) {
        lumio::DynamicView& named = openNaming(name);
        EXPECT_EQ(named.hostedView(), nullptr) << qPrintable(name);
        EXPECT_TRUE(support::wasLogged("perhaps the name is wrong? " + name));
        signOut();
    }
}

TEST_F(DynamicViewTest, TellsOfANewReferenceAndOfItsAppliedDocumentByEventsThatStayWithIt)
{
    lumio::DynamicView& shown = openNaming(lumio::DynamicView::DEFAULT_VIEW);
    QStringList events;
    // An event that bubbles or can be cancelled gets a suffix, so the plain comparison of names
    // below fails for it too.
    const auto note = [&events](const lumio::LumioEvent& event) {
        events.append(event.type + (event.bubbles || event.cancelable ? " (bubbles or cancelable)" : ""));
    };
    // Connected after the first document is shown, so the list holds just the events of the new
    // reference: first the change, then the applied document.
    QObject::connect(&shown, &lumio::LumioView::hrefChanged, &shown, note);
    QObject::connect(&shown, &lumio::LumioView::xhtmlReady, &shown, note);

    // A copy of the reference is another document, fetched anew.
    shown.setHref(shown.href()->clone());
    settle();
    EXPECT_EQ(events, QStringList({lumio::LumioEvent::HREF_CHANGED, lumio::LumioEvent::XHTML_READY}));
    EXPECT_NE(qobject_cast<lumio::XHTMLExerciseView*>(shown.hostedView()), nullptr);
}

TEST_F(DynamicViewTest, ItsSkinFollowsItsStateAndOnlyAnExerciseStandsInTheCoursesFrame)
{
    lumio::DynamicView& shown = openNaming(lumio::DynamicView::DEFAULT_VIEW);
    // Finds the view anew at each call, as the screen is opened a second time further down.
    const auto screenState = [this] { return view<lumio::ExerciseView>()->skin()->state(); };
    EXPECT_EQ(screenState(), "exercise");
    EXPECT_TRUE(sees("backButton") && sees("forwardButton"));
    EXPECT_EQ(shown.skin()->state(), "normal");
    shown.setEnabled(false);
    EXPECT_EQ(shown.skin()->state(), "disabled");
    shown.setEnabled(true);
    EXPECT_EQ(shown.skin()->state(), "normal");
    signOut();

    // The player is hosted like the default view, but it is no exercise of the course: the screen
    // goes to "other", where the way back to the menu replaces the back and forward buttons.
    openNaming(lumio::AnmPlayerView::VIEW_NAME);
    EXPECT_EQ(screenState(), "other");
    EXPECT_FALSE(sees("backButton") || sees("forwardButton"));
    EXPECT_TRUE(sees("backToMenuButton"));
}

} // namespace
