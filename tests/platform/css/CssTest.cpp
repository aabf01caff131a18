/*
 * Runs style text through the parser, the selectors and the cascade, and compares the outcome as
 * plain strings. Most cases parse a sheet, compute the style of #first in the small DOCUMENT below
 * and list its properties by name; the selector cases list the ids of the matching nodes instead.
 * Text that cannot be read must cost only the part it stands in, so many cases end in a
 * declaration that has to survive.
 */
#include "platform/css/StyleSheet.h"
#include "platform/xml/Parser.h"
#include "tests/support/Testing.h"

#include <QRandomGenerator>

namespace css {
namespace {

// The values are chosen to catch loose matching: two spaces between class names, a class ab that
// .b must not match, and an id made of digits.
const char DOCUMENT[] = R"(
    <html id="html">
      <div id="outer" class="a  b">
        <p id="first" class="b" lang="en"><span id="deep" draggable="true"/></p>
        <div id="inner"><p id="42" class="ab"/></div>
      </div>
    </html>)";

QString idsOf(const xml::NodeList& nodes)
{
    QStringList ids;
    for (const xml::Node& node : nodes)
        ids << node.attribute("id");
    return ids.join(' ');
}

/// The style of #first, as "name=value" in alphabetical order.
QString styleUnder(const QString& text, const QString& medium = {})
{
    StyleSheet sheet{Context(medium)};
    sheet.parse(text);
    // front() needs a match, so DOCUMENT must keep an element with the id first.
    const ComputedStyle style = sheet.computedStyle(select(xml::parse(DOCUMENT), "#first").front());
    QStringList pairs;
    for (const auto& [name, value] : style.properties())
        pairs << name + '=' + value.toString();
    pairs.sort();
    return pairs.join(' ');
}

using Cases = std::initializer_list<std::pair<const char*, const char*>>;

void expectStyles(Cases cases)
{
    for (const auto& [text, style] : cases)
        EXPECT_EQ(styleUnder(text), style) << text;
}

TEST(Selector, MatchesInDocumentOrderAndABadOneMatchesNothing)
{
    const xml::Node root = xml::parse(DOCUMENT);
    // The ids are compared in order, so a list such as "span, #inner, .b" must give document
    // order, not the order of its parts. An unknown pseudo-class spoils only its own part of a
    // list, while a part that cannot be parsed, as in "span, p + p", makes the whole selector
    // match nothing.
    const Cases cases{{"html", "html"},
                      {"*", "html outer first deep inner 42"},
                      {".b", "outer first"},
                      {"div.a.b#outer", "outer"},
                      {"#42", "42"},
                      {"[lang]", "first"},
                      {"p[ lang = 'en' ]", "first"},
                      {"p[lang=e]", ""},
                      {"*[draggable=true]", "deep"},
                      {"#outer p", "first 42"},
                      {"#outer>p", "first"},
                      {"html > div p", "first 42"},
                      {"span, #inner, .b", "outer first deep inner"},
                      {"p:hover, span", "deep"},
                      {"", ""},
                      {"p >", ""},
                      {"> p", ""},
                      {"p, ", ""},
                      {"p[lang", ""},
                      {"span, p + p", ""},
                      {"p {} span", ""}};
    for (const auto& [selector, ids] : cases)
        EXPECT_EQ(idsOf(select(root, selector)), ids) << selector;
}

TEST(Selector, DoesNotBacktrackWithoutEnd)
{
    // No b exists, so every attempt fails in the end. A matcher that tried each choice of
    // ancestors for the thirty steps among 200 nested elements would practically never finish.
    const xml::Node root = xml::parse(QString("<a>").repeated(200) + QString("</a>").repeated(200));
    EXPECT_TRUE(select(root, "b " + QString("a ").repeated(30)).empty());
}

TEST(Cascade, GoesByImportanceThenSpecificityThenOrder)
{
    // One id outweighs three classes, and one attribute outweighs three element names. A class and
    // an attribute weigh the same, so the later rule wins. In a selector list the matching part
    // with the greatest weight counts: "#first, p" beats .b through its id.
    expectStyles({{"#first {x: 1} .b.b.b {x: 2} p {x: 3}", "x=1"},
                  {"[lang] {x: 1} html div p {x: 2}", "x=1"},
                  {".b {x: 1} [lang] {x: 2}", "x=2"},
                  {"p {x: 1; x: 2} * {x: 3; y: 3}", "x=2 y=3"},
                  {"#first, p {x: 1} .b {x: 2}", "x=1"},
                  {"p {x: 1 ! IMPORTANT} #first {x: 2}", "x=1"},
                  {".b {x: 1 !important} p {x: 2 !important}", "x=1"}});
}

TEST(Cascade, InheritsOnlyWhenAsked)
{
    // Inheriting takes the parent's computed value, so it passes along a chain: the div inherits 1
    // from html and the paragraph inherits it from the div. A property that no ancestor has is
    // left out of the style.
    expectStyles({{"div {color: red}", ""},
                  {"html {x: 1} div {x: 2} p {x: inherit}", "x=2"},
                  {"html {x: 1} div, p {x: inherit}", "x=1"},
                  {"html {x: 1} p {x: inherit; y: inherit}", "x=1"}});
}

TEST(Cascade, TakesAnAppendedSheetAsIfItWereParsedInPlace)
{
    const std::pair<const char*, const char*> cases[] = {
        {"p {x: 1} .b {y: 1}", "p {x: 2; y: 2}"},
        {"#first {x: 1 !important} p {z: 1}", "#first {x: 2} * {z: 2} p {z: 3}"},
        {"@media print {p {x: 1}} p {y: 1}", "@media all {p {x: 2}} div, p {y: 2}"},
        {"p {x: inherit} div {x: 5}", "html {x: 6} @page {} p {"},
    };
    const xml::Node first = select(xml::parse(DOCUMENT), "#first").front();
    const auto styleOf = [&](const StyleSheet& sheet) {
        const ComputedStyle style = sheet.computedStyle(first);
        QStringList pairs;
        for (const auto& [name, value] : style.properties())
            pairs << name + '=' + value.toString();
        pairs.sort();
        return QString("%1 (%2 errors, %3 warnings)")
            .arg(pairs.join(' '))
            .arg(sheet.errors().size())
            .arg(sheet.warnings().size());
    };
    // Both ways must agree in style and in the number of errors and warnings. In the first case
    // the appended x: 2 wins as the later of two equal rules, but y stays 1, because .b outweighs
    // p wherever it stands. Appending therefore has to keep each rule's weight and place the new
    // rules after the old.
    for (const auto& [before, after] : cases) {
        StyleSheet parsed{Context("print")};
        parsed.parse(before);
        parsed.parse(after);
        StyleSheet appended{Context("print")};
        appended.parse(before);
        StyleSheet later{Context("print")};
        later.parse(after);
        appended.append(later);
        EXPECT_EQ(styleOf(appended), styleOf(parsed)) << before << " then " << after;
    }
}

TEST(Cascade, AppliesMediaRulesByName)
{
    // A medium's name is matched without regard to case, and one match in a list is enough.
    // Without a medium, only "all" and the rules outside any block apply.
    const QString text = "@media ios {p {a: 1}} @media print, Android {p {b: 1}} @media all {p {c: 1}}"
                         "@media screen {p {d: 1}} p {e: 1}";
    EXPECT_EQ(styleUnder(text, "android"), "b=1 c=1 e=1");
    EXPECT_EQ(styleUnder(text), "c=1 e=1");
}

TEST(Values, ComeInTheirComputedForms)
{
    // Points and picas go by 96 to the inch: 96 / 72 = 1.33333333 and 96 / 6 = 16. An inch itself
    // is 2.54 * 35.7142857 = 90.7142857. Colour parts above the range are capped, so 300 becomes
    // ff, and alpha comes first: 0.2 * 255 = 51 = 0x33. In the string, the space after \41 ends
    // the escape and is not kept.
    expectStyles(
        {{"p {Font-Size: 12PX; a: -.5; b: 2em; c: 120%}", "a=-0.5 b=2 c=120% fontSize=12"},
         {"p {a: 1pt; b: 1pc; c: 1in; d: 1cm; e: 1mm}",
          "a=1.33333333 b=16 c=90.7142857 d=35.7142857 e=3.57142857"},
         {"p {a: #3A00FF; b: #0f0; c: rgb(38, 86, 145); d: red}", "a=#3a00ff b=#00ff00 c=#265691 d=red"},
         {"p {a: rgb(100%, 0%, 300); b: hsl(120, 100%, 50%); c: rgba(0, 0, 0, 0.2)}",
          "a=#ff00ff b=#00ff00 c=#33000000"},
         {R"(p {a: "x;}\"\41 b"; b: ___; c: url(a;b)})", R"(a=x;}"Ab b=___ c=url(a;b))"}});
}

TEST(Parser, SkipsWhatItCannotReadAndKeepsTheRest)
{
    // A bad declaration is skipped up to the next semicolon outside brackets, so those inside {;b:
    // 1} and (;d: 1;) do not end it. An unclosed string ends with its line, and open blocks and
    // comments end with the text.
    expectStyles({{"/* p {a: 1} */ p {b: /* ; */ 2} <!-- p {c: 3} -->", "b=2 c=3"},
                  {"p {a; b: ; : 1; c: 1 2; d: Arial, serif; e: #12; f: rgb(1, 2); z: 1}", "z=1"},
                  {"p {a{;b: 1}; c: (;d: 1;); z: 1}", "z=1"},
                  {"p {a: 'open\n b: 1; z: 1}", "z=1"},
                  {"p & q, p {a: 1} p {z: 1}", "z=1"},
                  {"@import 'x.css'; @page {p {a: 1}} p {z: 1}", "z=1"},
                  {"@media all {p {z: 1", "z=1"},
                  {"p {z: 1} /* open", "z=1"}});

    StyleSheet sheet;
    // The errors are the declaration with two values and the selector "?"; the empty declaration
    // after b: 1 adds none.
    sheet.parse("@charset 'utf-8'; @import 'x.css'; p {a: 1 2} ? {a: 1} p {b: 1;;}");
    ASSERT_EQ(sheet.errors().size(), 2);
    EXPECT_EQ(sheet.errors()[0].message, "Dropped the declaration a: 1 2");
    EXPECT_EQ(sheet.errors()[1].cause, "invalid selector");
    EXPECT_EQ(sheet.warnings().size(), 1);
}

TEST(Parser, SurvivesNoise)
{
    const QStringList pieces =
        QString(R"(p|{|}|(|)|[|]|;|:|,|.|#|>|=|!|'|"|\|/*|@media|@|all|rgb(|url(|1|-|%| |\0|\ffffff)")
            .split('|');
    // The fixed seed gives the same texts on every run, so a failing round can be repeated.
    QRandomGenerator dice(1);
    for (int round = 0; round < 500; ++round) {
        QString text;
        for (int i = dice.bounded(40); i > 0; --i)
            text += pieces[dice.bounded(pieces.size())];
        // The kept rule is closed before the noise begins, and no piece can spell its property, so
        // nothing that follows may change it.
        EXPECT_THAT(styleUnder("#first {kept: 1 !important}" + text).toStdString(),
                    testing::HasSubstr("kept=1"));
    }
    // The depth tests that nesting does not use up the stack.
    EXPECT_EQ(styleUnder("p {z: 1}" + QString("@media all {").repeated(20000)), "z=1");
}

} // namespace
} // namespace css
