/*
 * Checks the credits, help and more pages against copy that each test supplies. The pages read
 * their rows and contact text from the shared copy table, so a test changes an entry and asks the
 * page again. Ids without an entry come back as themselves and serve as expected labels.
 */
#include "app/tolva/view/credits/CreditsView.h"
#include "app/tolva/view/help/HelpView.h"
#include "app/tolvakite/view/more/MoreView.h"
#include "tests/app/tolva/account/CopyTable.h"
#include "tests/support/StageTest.h"

namespace tolva {
namespace {

class InformationPages : public support::StageTest {
protected:
    // The copy source is set once the page is already shown, so a page has to cope with getting
    // its copy late.
    template <class Page>
    Page& page()
    {
        auto& shown = show(new Page);
        shown.setCopySource(&copy);
        return shown;
    }

    QStringList teamNames(CreditsView& credits) const
    {
        QStringList names;
        for (const QVariant& row : credits.teamRows())
            names.append(row.toMap()["name"].toString());
        return names;
    }

    CopyTable copy;
};

TEST_F(InformationPages, CreditRowsAreTheMembersAndColumnsOfEachCreditInDocumentOrder)
{
    auto& credits = page<CreditsView>();
    // Only members of a team inside a credit count. The stray ones sit directly in a credit or in
    // a team outside one. A document that cannot be parsed gives no rows instead of an error.
    const std::pair<QString, QStringList> documents[] = {
        {"<c><credit><team><member>A</member><member>B</member></team></credit>"
         "<credit><team><member role='r'>C</member><member>D</member></team><member>not a "
         "row</member></credit>"
         "<team><member>nor this</member></team></c>",
         {"A", "B", "C", "D"}},
        {"<c><credit><authenticity><column>x</column></authenticity></credit></c>", {}},
        {"<c/>", {}},
        {"not a document", {}},
    };
    // One page serves all the documents, so rows kept from an earlier one would show up here.
    for (const auto& [document, names] : documents) {
        copy.texts["creditsString"] = document;
        EXPECT_EQ(teamNames(credits), names) << document.toStdString();
    }
    copy.texts["creditsString"] = documents[1].first;
    EXPECT_EQ(credits.authenticityRows(), QStringList{"x"});
    copy.texts["creditsString"] = documents[0].first;
    // Row 2 is C, the first member of the second credit and the one with a role.
    EXPECT_EQ(credits.teamRows()[2].toMap()["role"], "r");
    EXPECT_TRUE(credits.authenticityRows().isEmpty());
}

TEST_F(InformationPages, TheSupportAddressIsEscapedBeforeItEntersTheMarkup)
{
    // The placeholder stands both in an attribute and in the text. The address contains a quote
    // and angle brackets, which would end the attribute and open a second link if they went in as
    // they are.
    copy.texts["contactUsContent1"] = R"(<p>Write to <a href="mailto:{supportEmail}">{supportEmail}</a></p>)";
    copy.texts["supportEmailQW"] = R"(x@example.com"><a href="https://elsewhere.example">)";
    const QString expected =
        R"(<p>Write to <a href="mailto:x@example.com&quot;&gt;&lt;a href=&quot;https://elsewhere.example&quot;&gt;">)"
        R"(x@example.com&quot;&gt;&lt;a href=&quot;https://elsewhere.example&quot;&gt;</a></p>)";
    EXPECT_EQ(page<HelpView>().contactText(), expected);
    EXPECT_EQ(page<tolvakite::MoreView>().contactText(), expected);
}

TEST_F(InformationPages, TheMorePageStartsOnAboutAndTakesOnlyItsTwoStates)
{
    auto& more = page<tolvakite::MoreView>();
    EXPECT_EQ(more.currentState(), "about");
    EXPECT_EQ(more.navItems().size(), 2);
    EXPECT_EQ(more.navItems()[1].toMap()["label"], "moreContactUs");
    more.choose("contact");
    // A state the page does not know is ignored, so the one chosen before stays.
    more.choose("normal");
    EXPECT_EQ(more.currentState(), "contact");
}

TEST_F(InformationPages, TheHelpDotFollowsTheLeftEdgeThatWasPassedLast)
{
    // With a width of 800, 1592 is still on page 1 and 1600 is the left edge of page 2. 5000 stops
    // at the last page, a negative scroll counts as page 0, and so does a width of 0, which cannot
    // be divided by.
    const std::tuple<qreal, qreal, int> cases[] = {{0, 800, 0},    {799, 800, 0},  {1592, 800, 1},
                                                   {1600, 800, 2}, {5000, 800, 2}, {-30, 800, 0},
                                                   {400, 0, 0}};
    for (const auto& [scroll, width, page] : cases)
        EXPECT_EQ(HelpView::pageAt(scroll, width), page) << scroll << " / " << width;
    // Inside the loop the name page is the expected number; here it is the fixture's helper again.
    EXPECT_EQ(page<HelpView>().columnCount(), 2);
}

} // namespace
} // namespace tolva
