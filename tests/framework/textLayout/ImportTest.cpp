/*
 * Follows markup and style sheets through the import into a text flow. The first tests compute the
 * style of a lone paragraph and read boxes and formats from it; the others render content and look
 * at the elements, the laid-out lines, the map from XML nodes to elements and the log. The fixture
 * holds what was rendered last, so tree() and isMapped() answer for the latest content, and a loop
 * has to check each case before rendering the next.
 */
#include "framework/textLayout/css/CssLibFormatResolver.h"
#include "framework/textLayout/css/XHTMLCSS.h"
#include "platform/text/InlineGraphicElement.h"
#include "tests/framework/textLayout/RichTextFixture.h"

namespace textLayout {
namespace {

class ImportTest : public RichTextFixture {
protected:
    /// The elements below the root flow, without their class names.
    QString tree() const
    {
        return TxlUtil::dumpTextFlow(&root().flow())
            .remove(QRegularExpression(R"( txlClass="\w+"|</?TextFlow[^>]*>)"));
    }
    bool isMapped(const QString& selector) const
    {
        return document->flowElementXmlBiMap()->getFlowElement(document->selectOne(selector));
    }
};

css::ComputedStyle styleOf(const QString& declarations)
{
    return XHTMLCSS("p {" + declarations + "}").computedStyle(xml::Node::element("p"));
}

TEST(XHTMLCSS, ExpandsAndChecksTheBoxProperties)
{
    // CSS names the top first, QMarginsF the left: 1px 2px 3px means top 1, sides 2, bottom 3, and
    // becomes 2, 1, 2, 3.
    EXPECT_EQ(Box::fromStyle(styleOf("margin: 1px 2px 3px; padding: 4px 5px; padding: -1px")).margin,
              QMarginsF(2, 1, 2, 3));
    // Neither a negative padding nor one of five values is valid, so the first declaration stands.
    EXPECT_EQ(Box::fromStyle(styleOf("padding: 4px 5px; padding: -1px; padding: 1 2 3 4 5")).padding,
              QMarginsF(5, 4, 5, 4));

    const Box box =
        Box::fromStyle(styleOf("border: red thick dotted; border-top: solid; border-left-width: thin;"
                               "border-bottom: none; border-right: 2px 2px"));
    // thick is 5 and thin 1. The later border-top leaves its width out and so resets it to medium,
    // 3; the right border with two widths is dropped and stays at 5; style none makes the bottom
    // 0.
    EXPECT_EQ(box.borderWidths(), QMarginsF(1, 3, 5, 0));
    EXPECT_EQ(box.borders[1].color, QColor(Qt::red));
    EXPECT_TRUE(box.hasBorder() && !box.hasAllBorders());

    const Box sized = Box::fromStyle(styleOf("width: 33.9%; height: 20px"));
    EXPECT_STREQ(sized.widthType(), FloatableTextFlow::SIZE_PERCENTAGE);
    // The fraction is cut off, not rounded: 33.9 becomes 33.
    EXPECT_EQ(sized.width->value, 33);
    EXPECT_STREQ(sized.heightType(), FloatableTextFlow::SIZE_FIXED);
    EXPECT_STREQ(box.widthType(), FloatableTextFlow::SIZE_DYNAMIC);
}

TEST(XHTMLCSS, DecidesWhatIsABox)
{
    for (const char* box : {"float: right", "position: relative", "border-left-width: 1px", "height: 10px",
                            "background-color: transparent", "background-color: #000", "overflow: hidden",
                            "display: table-cell", "display: block; display: none"})
        EXPECT_TRUE(Box::isSeperateFlow(styleOf(box))) << box;
    // A width alone makes no box, although a height does. An unreadable background is dropped,
    // whereas a transparent one counts as declared.
    for (const char* text :
         {"float: none", "position: absolute", "border: none", "border: 0 solid", "height: 0", "width: 10px",
          "display: inline", "display: none", "background-color: 3"})
        EXPECT_FALSE(Box::isSeperateFlow(styleOf(text))) << text;
}

TEST(XHTMLCSS, PassesTheTextPropertiesOnToAFormat)
{
    text::Format format;
    CSSApplicator::applyStyle(format,
                              styleOf("font-size: 9pt; color: rgb(0, 0, 15); tab-stops: s100, c200;"
                                      "font-family: Arial, serif; margin: 3px"),
                              4);
    // 9pt times 1.33333333 is 11.99999997, and the offset adds 4. take() removes this inexact
    // entry, so the rest can be compared exactly; that also shows that font-family and margin are
    // not passed on.
    EXPECT_NEAR(format.take("fontSize").toDouble(), 15.99999997, 1e-9);
    EXPECT_EQ(format, (text::Format{{"color", "#00000f"}, {"tabStops", "s100 c200"}}));
}

TEST_F(ImportTest, StylesByTheDefaultSheetTheMediumAndTheOffset)
{
    settings().media = "ios";
    settings().fontSizeOffset = 4;
    render("section {font-size: 16px; color: green} @media android {a {color: red}} p {colour} @page {}"
           "@media ios {h1 {font-style: italic}}",
           "<h1 id='title'>Title</h1><p id='text'><a id='link'>link</a></p>");

    const text::ComputedFormat& title = element("title").computedFormat();
    EXPECT_EQ(title.fontSize, 24);
    EXPECT_TRUE(title.font.bold() && title.font.italic());
    // The paragraph's own rule holds no valid declaration, so green comes down from the section.
    EXPECT_EQ(element("text").computedFormat().color, QColor("green"));
    // The android rule is for another medium, so the link keeps the colour of the default sheet.
    EXPECT_EQ(element("link").getFirstLeaf()->computedFormat().color, QColor("#3a00ff"));
    EXPECT_TRUE(
        support::wasLogged("CSS parsing: Dropped the declaration colour (expected a name and a colon)"));
    EXPECT_TRUE(support::wasLogged("CSS parsing: Ignored the rule @page ()"));
}

TEST_F(ImportTest, LetsAnUnlistedTagNameOnlyOneAnonymousElement)
{
    // A tag such as b may lend its name to an anonymous element made for its text, and is then
    // mapped to it. In the sixth case x and y share a paragraph named by b; the p ends it, so z
    // gets a new one.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"<p>a<b>x</b></p>", "<p><span>a</span><b>x</b></p>", true},
        {"<p><b><i>x</i></b></p>", "<p><b><i>x</i></b></p>", false},
        {"<p><b>x<br/></b></p>", "<p><b><span>x</span><br>\u2028</br></b></p>", false},
        {"<p><b><span id='x'>x</span></b></p>", "<p><b><span>x</span></b></p>", false},
        {"<p><b/></p>", "<p/>", false},
        {"<b>x</b>y<p/>z", "<b><span>x</span><span>y</span></b><p/><p><span>z</span></p>", true},
        {"a<b>x</b>", "<p><span>a</span><span>x</span></p>", false},
        {"<b><p/><p/></b>", "<b><p/><p/></b>", false},
    };
    for (const auto& [content, elements, mapped] : cases) {
        render("", content);
        EXPECT_EQ(tree(), elements) << content;
        EXPECT_EQ(isMapped("b"), mapped) << content;
    }
}

TEST_F(ImportTest, SetsTheMarkerBesideTheFirstParagraphOfAnItem)
{
    render("", "<ol><li><p id='one'>one</p></li><li id='two'>two</li></ol>");
    // A marker that took a line of its own above the paragraph would make this three.
    EXPECT_EQ(root().flow().composer().lineRects().size(), 2);
    EXPECT_EQ(root().height(), 40);
    EXPECT_THAT(root().flow().composer().dump().toStdString(), testing::EndsWith("2."));
}

TEST_F(ImportTest, MakesTheListsOfTheirTagsWithDiscsAndNumbers)
{
    render("", "<ul><li>a</li></ul><ol><li>b</li></ol>");
    const QString dump = TxlUtil::dumpTextFlow(&root().flow());
    EXPECT_TRUE(dump.contains(R"(txlClass="UnorderedListElement")") &&
                dump.contains(R"(txlClass="OrderedListElement")"))
        << dump.toStdString();
    EXPECT_THAT(root().flow().composer().dump().toStdString(), testing::EndsWith("1."));
}

TEST_F(ImportTest, LiftsBoxesOutLevelByLevel)
{
    render(".box, img {float: left; border: 1px solid; width: 50px}",
           "<div id='a' class='box'><div id='c' class='box'/></div><div id='b' class='box'/><img id='i'/>");
    // The order goes by level, so c, which lies inside a, comes after b. The picture has no source
    // and stays in the root, though its style floats it.
    EXPECT_THAT(root().tree(), testing::ElementsAre(&root(), &box("a"), &box("b"), &box("c")));
    EXPECT_EQ(box("c").containingBlock(), &box("a"));
    EXPECT_EQ(&box("i"), &root());
    EXPECT_EQ(box("b").x(), 50);
}

TEST_F(ImportTest, ResolvesPicturesAndLogsAMissingOne)
{
    device.network.serve(ROOT + "/gone.png", "", 404);
    // The markup writes this scheme in capitals. It still has to count as an absolute address and
    // not be joined to ROOT, and the log keeps the spelling.
    device.network.serve("http://127.0.0.1:1/junk.png", "junk");
    render("img {height: 30px}", "<p><img id='gone' src='gone.png' width='40' height='5'/>"
                                 "<img src='HTTP://127.0.0.1:1/junk.png'/>text</p>");
    EXPECT_TRUE(support::wasLogged("Unable to load the picture " + ROOT + "/gone.png"));
    EXPECT_TRUE(support::wasLogged("Unable to load the picture HTTP://127.0.0.1:1/junk.png: unknown format"));
    // The missing picture keeps its room: 40 from its attribute, and 30 from the sheet, which goes
    // before the attribute's 5.
    EXPECT_EQ(boundsOf("gone").size(), QSizeF(40, 30));
}

TEST_F(ImportTest, AGapReservesItsValueAndAtMost200UnderscoresAfterIt)
{
    for (const auto& [padding, underscores] : {std::pair{"5", 5}, {"200", 200}, {"100000", 200}}) {
        render(QString("input {gap-after-padding: %1}").arg(padding), "<p><input id='a' value='cat'/></p>");
        EXPECT_EQ(qobject_cast<text::SpanElement*>(&element("a"))->text(), "cat" + QString(underscores, '_'))
            << padding;
    }
}

TEST_F(ImportTest, ShufflesOnlyTheNoscrollSectionAndNotTheDocument)
{
    QString words;
    for (const QChar letter : QString("abcdefgh"))
        words += QString("<span id='%1'>%1</span>").arg(letter);
    document =
        documentOf("<html><body><section id='noscroll' randomize='true'>" + words +
                   "</section><section id='body' randomize='true'>" + words + "</section></body></html>");
    const auto shown = [&](const QString& selector) {
        showNode(selector);
        return root().flow().composer().dump().right(8);
    };

    QString first = shown("#noscroll");
    // Showing the section again shuffles it again. Eight letters have 40320 orders, so two equal
    // ones in a row are unlikely.
    EXPECT_NE(first, shown("#noscroll"));
    EXPECT_EQ(shown("#body"), "abcdefgh");
    // The shuffle concerns what is shown; the XML keeps its order.
    EXPECT_EQ(document->selectOne("#noscroll").text(), "abcdefgh");
    EXPECT_EQ(qobject_cast<text::SpanElement*>(&element("c"))->text(), "c");
    // Sorting shows that the shuffle neither lost nor doubled a letter.
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, "abcdefgh");
}

TEST_F(ImportTest, LaysOutAnyJumbleOfTagsAndStyles)
{
    const QStringList tags = QString("p div span a b ul ol li img br tab").split(' ');
    const QStringList styles =
        QString("float: left|float: right|width: 120%|width: 30px|width: 99999999px|height: 50%|height: 9px|"
                "margin: -40px|padding: 200px|border: 3px solid|display: table-row|display: table-cell|"
                "font-size: 0|font-size: 900%|line-height: 0|text-indent: -50px|text-align: justify|"
                "tab-stops: e5, c900|column-count: 2")
            .split('|');
    const QStringList texts{"a few words", "x", "&#160;", "&#x200B;", "阅读写作", QString(60, 'w')};
    QString sheet;
    for (qsizetype i = 0; i < styles.size(); ++i)
        sheet += QString(".s%1 {%2}").arg(i).arg(styles[i]);

    // The fixed seed gives the same forty documents in each run, so a failure can be repeated.
    QRandomGenerator dice(1);
    const std::function<QString(int)> jumble = [&](int depth) {
        QString markup;
        // One to three elements a level; depth 0 gives none, which ends the recursion.
        for (int i = depth > 0 ? dice.bounded(1, 4) : 0; i > 0; --i) {
            markup += '<' + tags[dice.bounded(tags.size())] + ' ';
            // Has to be taken before attributes and children are added, while the last < is still
            // the one of this tag.
            const QString close = "</" + markup.mid(markup.lastIndexOf('<') + 1) + '>';
            // There are 19 styles but the numbers run to 29, so an element may match two rules,
            // one or none.
            markup += QString("class='s%1 ").arg(dice.bounded(30));
            markup += QString("s%1'>").arg(dice.bounded(30));
            markup += jumble(depth - 1) + close;
            markup += dice.bounded(2) ? texts[dice.bounded(texts.size())] : QString();
        }
        return markup;
    };

    for (int round = 0; round < 40; ++round) {
        const QString content = jumble(4);
        render(sheet, content, 1 + dice.bounded(400));
        const double height = richText->height();
        const double width = richText->width();
        // After a detour to 700 the old width must give the old height: the layout may depend on
        // the current width, not on the one before.
        richText->setWidth(700);
        richText->setWidth(width);
        EXPECT_EQ(richText->height(), height) << content.toStdString();
        EXPECT_FALSE(richText->snapshot({0, 0, 200, 200}).isNull());
        richText->deleteLater();
    }
}

} // namespace
} // namespace textLayout
