/*
 * Gives the zone tests a shared base that swaps the menu on the test server, walks from home to a
 * practice zone, checks that texts fit, and reads the title, the selection and the scores.
 */
#pragma once

#include "app/tolva/view/title/TitleView.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/LumioProxy.h"
#include "tests/support/AppTest.h"

namespace tolva {

class ZonesTest : public support::AppTest {
protected:
    /// Replaces the Academic menu by one that holds `courses`.
    void serveMenu(const QByteArray& courses)
    {
        // The new menu keeps the id 52, so UIDs still begin with it. Several course elements may
        // be joined in one argument.
        server.serve("menu-Academic-FullVersion.xml",
                     R"(<html><head><script id="model" type="application/xml"><menu id="52">)" + courses +
                         "</menu></script></head></html>");
    }

    void tapAndSettle(const QString& path)
    {
        tap(path);
        settle();
    }

    void openPracticeZone(const QString& courseClass = "reading")
    {
        // Works from the home screen, where the course button is, and leaves the practice tab
        // selected.
        tapAndSettle(courseClass + "CourseButton");
        tapAndSettle("practiceZoneViewNavigatorTab");
    }

    /// Every visible text lies inside `window`, whole, and shows no copy id in its place.
    static void expectTextsFit(const QQuickItem& item, const QRectF& window)
    {
        // A hidden item ends the walk for its whole subtree.
        if (!item.isVisible())
            return;
        const QString text = item.inherits("QQuickText") ? item.property("text").toString() : QString();
        if (!text.isEmpty()) {
            SCOPED_TRACE(text.toStdString());
            // Catches ids such as "welcomeLabel", lower case followed by a capital and no space,
            // and any brace left from a placeholder. "Welcome" passes.
            EXPECT_FALSE(text.contains(QRegularExpression("^[a-z]+[A-Z]\\w+$|[{}]"))) << "a raw copy id";
            EXPECT_FALSE(item.property("truncated").toBool());
            // One pixel of tolerance allows for rounding in the measured width.
            EXPECT_LE(item.property("contentWidth").toReal(), item.width() + 1);
            EXPECT_TRUE(window.contains(item.mapRectToScene(item.boundingRect())));
        }
        for (const QQuickItem* child : item.childItems())
            expectTextsFit(*child, window);
    }

    QString titleState() const { return view<TitleView>()->currentState(); }
    // Empty when no node is selected.
    QString selectedId() const { return proxy<lumio::LumioProxy>().selectedNode().attribute("id"); }

    /// The UID of every score that has reached the server.
    QStringList scoredUids() const
    {
        QStringList uids;
        // Calls come in the order of arrival and span several sign-ins. The score is the fourth
        // argument.
        for (const devserver::Call& call : server.calls("writeScore"))
            uids.append(call.argument(3)["UID"].toString());
        return uids;
    }
};

} // namespace tolva
