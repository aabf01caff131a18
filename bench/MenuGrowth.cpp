#include "bench/Figure.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/textLayout/vo/XHTML.h"
#include "tests/support/AppTest.h"

#include <ctime>

namespace {

/// The learner's menu with `count` scores spread over its items.
QString withScores(const xml::Node& document, int count)
{
    const xml::Node menu = document.clone();
    const xml::NodeList items = menu.descendants("exercise");
    for (int i = 0; i < count; ++i) {
        const xml::Node item = items[i % items.size()];
        const xml::Node score = item.append(xml::Node::element("score"));
        score.setAttribute("score", QString::number(i % 101));
        score.setAttribute("duration", QString::number(30 + i % 200));
        score.setAttribute("datetime", "2025-03-03 10:00:00");
        item.setAttribute("done", QString::number(item.childCount()));
    }
    return menu.toXmlString();
}

/// From the remote call to the summarised document. The server only hands out a text that it was given.
/// In processor time, because a busy machine interrupts the long load far more often than the short one.
const bench::Figure growth("menu-growth", 11, [] {
    support::RunningApp app;
    app.signIn();
    const auto& navigation = app.proxy<lumio::LumioProxy>();
    const xml::Node document = navigation.menuXHTML()->xml();

    const auto loading = [&](int scores) {
        return [&, text = withScores(document, scores)] {
            app.server.answer("xhtmlLoad", text);
            const auto before = navigation.menuXHTML();
            const std::clock_t start = std::clock();
            app.facade().sendNotification(lumio::LXNotifications::MENU_XHTML_RELOAD);
            if (!support::waitUntil([&] { return navigation.menuXHTML() != before; }))
                throw base::Error("The menu was not loaded");
            return static_cast<double>(std::clock() - start);
        };
    };
    return bench::medianRatio(loading(10'000), loading(1'000));
});

} // namespace
