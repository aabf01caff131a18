/*
 * Checks the sample site's own data without starting the application: the menus' ids and files,
 * and the copy texts of both languages. The site is read from the source folder, so a faulty entry
 * fails here by name.
 */
#include "devserver/Site.h"
#include "tests/support/Paths.h"
#include "tests/support/Testing.h"

#include <QSet>

namespace {

class SampleCourse : public testing::Test {
protected:
    const devserver::Site site{support::sourcePath("sample")};
};

TEST_F(SampleCourse, EveryItemOfBothMenusHasItsOwnNumberAndARealFile)
{
    for (const xml::Node& title : site.accounts().elements("title")) {
        const QString folder = "/content/" + title.attribute("contentLocation") + '/';
        const xml::NodeList items = site.document(folder + title.attribute("menu")).descendants("exercise");
        // Without this, a menu that could not be found would pass, as the loop below would have
        // nothing to check.
        EXPECT_FALSE(items.empty());

        // Starts afresh for each title, so two menus may share numbers and files. Ids and hrefs go
        // into the same set.
        QSet<QString> seen;
        for (const xml::Node& item : items) {
            SCOPED_TRACE(item.shallowClone().toXmlString().toStdString());
            EXPECT_GT(item.attribute("id").toInt(), 0);
            for (const QString& key : {item.attribute("id"), item.attribute("href")}) {
                EXPECT_FALSE(seen.contains(key));
                seen.insert(key);
            }
            // A speaking card's picture only names its score, and is never fetched.
            if (item.attribute("href").endsWith(".png"))
                item.removeAttribute("href");
            // An absent attribute passes; one that is present must name a file the site can read.
            for (const char* name : {"href", "answerHref", "scriptHref", "poster", "thumbnail"})
                EXPECT_TRUE(!item.hasAttribute(name) || site.read(folder + item.attribute(name))) << name;
        }
    }
}

TEST_F(SampleCourse, EveryCopyTextIsDefinedOnceInEachLanguageAndErrorCodesDiffer)
{
    QList<QSet<QString>> languages;
    for (const xml::Node& language : site.copy().elements("language")) {
        QSet<QString>& names = languages.emplace_back();
        // Holds 0 from the start, so a code of 0, or one that is not a number and converts to 0,
        // fails as a duplicate.
        QSet<int> codes{0};
        for (const xml::Node& literal : language.descendants("lit")) {
            const QString name = literal.attribute("name");
            EXPECT_FALSE(names.contains(name)) << name.toStdString();
            names.insert(name);
            if (literal.hasAttribute("code")) {
                EXPECT_FALSE(codes.contains(literal.attribute("code").toInt())) << name.toStdString();
                codes.insert(literal.attribute("code").toInt());
            }
        }
    }
    ASSERT_EQ(languages.size(), 2);
    // The union less the intersection leaves the names found in just one language.
    EXPECT_THAT(((languages[0] | languages[1]) - (languages[0] & languages[1])).values(), testing::IsEmpty());
}

} // namespace
