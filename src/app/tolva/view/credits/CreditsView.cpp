/*
 * Turns the copy text "creditsString" into the rows of the credits page. Both row getters go
 * through creditElements, which parses the text afresh on each call, so a read after copyChanged
 * gives the rows of the new text.
 */
#include "app/tolva/view/credits/CreditsView.h"

#include "platform/xml/Parser.h"

namespace tolva {

xml::NodeList CreditsView::creditElements(const QString& section, const QString& row) const
{
    // Parsing comes before the first append, so a text that fails to parse gives an empty list,
    // not half of one.
    xml::NodeList found;
    try {
        const xml::Node root = xml::parse(copy("creditsString"));
        for (const xml::Node& credit : root.elements("credit")) {
            for (const xml::Node& group : credit.elements(section))
                std::ranges::copy(group.elements(row), std::back_inserter(found));
        }
    } catch (const xml::ParseError&) {
        // Before the copy has loaded, the text is empty; a missing one is its own id.
    }
    return found;
}

QVariantList CreditsView::teamRows() const
{
    QVariantList rows;
    for (const xml::Node& member : creditElements("team", "member"))
        rows.append(QVariantMap{{"name", member.text()}, {"role", member.attribute("role")}});
    return rows;
}

QStringList CreditsView::authenticityRows() const
{
    QStringList rows;
    for (const xml::Node& column : creditElements("authenticity", "column"))
        rows.append(column.text());
    return rows;
}

} // namespace tolva
