/*
 * Makes page records from test nodes, and finds the page for a test's id.
 */
#include "app/tolva/view/zone/TestPages.h"

#include "framework/lumio/vo/content/Exercise.h"
#include "platform/base/Numbers.h"

namespace tolva {

QVariantList pagesOf(const xml::NodeList& tests, const QString& contentPath)
{
    QVariantList pages;
    for (const xml::Node& test : tests) {
        const QString audio = test.attribute("audioHref");
        // The added slash keeps the last folder: "a.mp3" against "x/content" would otherwise
        // replace "content". An empty audioHref stays empty, since resolving it would give the
        // folder's own address.
        pages.append(QVariant::fromValue(TestPage{
            .caption = test.attribute("caption"),
            .enabled = lumio::Exercise::exerciseEnabledInMenu(test),
            .audio = audio.isEmpty() ? audio : QUrl(contentPath + '/').resolved(QUrl(audio)).toString()}));
    }
    return pages;
}

int pageOfTest(const xml::NodeList& tests, const QString& id)
{
    const auto found = std::find_if(tests.begin(), tests.end(), [&](const xml::Node& test) {
        // Ids are compared as numbers, not as text. An empty id is ruled out before any
        // conversion, so it leads to page 0.
        return !id.isEmpty() && base::toNumber(test.attribute("id")) == base::toNumber(id);
    });
    return found == tests.end() ? 0 : static_cast<int>(found - tests.begin());
}

} // namespace tolva
