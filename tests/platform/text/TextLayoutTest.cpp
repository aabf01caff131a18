/*
 * Lays out small pieces of markup in a known font and compares the lines, floats and character
 * rectangles with positions worked out by hand. layOut() imports the markup into a new flow and
 * composes it; a test may then change elements found by byId() and has to call compose() again
 * before it reads their places. The later tests cover which paragraphs are laid out anew, laying
 * out on several threads, font copies and faulty markup.
 */
#include "platform/base/AtOnce.h"
#include "platform/text/MarkupImporter.h"
#include "platform/text/ParagraphLayout.h"
#include "platform/ui/Fonts.h"
#include "tests/support/Testing.h"

#include <QFontMetricsF>

namespace text {
namespace {

/// In this font a digit is 10 pixels wide (only "11" is kerned), a blank 5, and a line 20 high with its
/// baseline at 16.
class TextLayoutTest : public testing::Test {
protected:
    // Replaces the flow, so references from an earlier byId() dangle after this call. The host
    // format has to be set before composing, as the expected numbers rest on an 18 pixel font and
    // a 20 pixel line.
    QString layOut(const QString& markup, std::optional<double> width)
    {
        ui::loadEmbeddedFonts();
        flow = MarkupImporter::importMarkup(markup);
        flow->setHostFormat({{"fontFamily", "Liberation Sans"}, {"fontSize", "18"}, {"lineHeight", "20"}});
        return compose(width);
    }

    // Gives one entry a line as "x,y widthxheight text", with list markers and floats as entries
    // of their own. Without a width the text is as wide as its content.
    QString compose(std::optional<double> width)
    {
        flow->compose(width);
        return flow->composer().dump().replace('\n', " | ");
    }

    template <class Element = SpanElement>
    Element& byId(const QString& id) const
    {
        for (Element* element : flow->getElementsByClass<Element>()) {
            if (element->id == id)
                return *element;
        }
        throw base::Error("No element " + id);
    }

    QRect rectOf(const QString& id, int index = 0) const
    {
        // value() throws when the element has no place, for instance after a change that has not
        // been composed, so such a test fails instead of reading an empty rectangle.
        return flow->composer().characterRect(byId<FlowLeafElement>(id), index).value().toRect();
    }

    struct Case {
        const char* markup;
        QString lines;
    };
    void expectLines(double width, std::initializer_list<Case> cases)
    {
        for (const auto& [markup, lines] : cases)
            EXPECT_EQ(layOut(markup, width), lines) << markup;
    }

    std::unique_ptr<TextFlow> flow;
};

TEST_F(TextLayoutTest, BreaksAndPlacesLines)
{
    // Two words take 40 + 5 + 40 = 85 of the 100 pixels and a third would need 130, so it wraps; a
    // word of 120 is cut after ten digits. Spaces between paragraphs do not add up: 20 + max(12,
    // 5) puts the second at 32, and its 200% line is twice the 18 pixel font, 36. With padding the
    // text has 80 pixels, too few for 85, and the next paragraph starts at 5 + 40 + 7 = 52.
    expectLines(
        100,
        {
            {"7777 2222 3333", "0,0 85x20 7777 2222 | 0,20 40x20 3333"},
            {"123456789012", "0,0 100x20 1234567890 | 0,20 20x20 12"},
            {"<p>\n 1 \t\n 2 <span> 3</span> <span>4</span></p>", "0,0 55x20 1 2 3 4"},
            {"1<br/> 2<p/>3<p>4</p>",
             "0,0 10x20 1 | 0,20 10x20 2 | 0,40 0x20  | 0,60 10x20 3 | 0,80 10x20 4"},
            {"<p textAlign='center'>12</p><p textAlign='right'>12</p>", "40,0 20x20 12 | 80,20 20x20 12"},
            {"<p textIndent='30'>7777 2222 3333</p>", "30,0 40x20 7777 | 0,20 85x20 2222 3333"},
            {"<div paddingLeft='10' paddingTop='5'><p paddingRight='10' paddingBottom='7'>7777 "
             "2222</p></div>3",
             "10,5 40x20 7777 | 10,25 40x20 2222 | 0,52 10x20 3"},
            {"<p paragraphSpaceAfter='12'>1</p><p paragraphSpaceBefore='5' lineHeight='200%'>2</p>",
             "0,0 10x20 1 | 0,32 10x36 2"},
            {"<ol><li>7777 2222<ul><li>3</li></ul></li><li/></ol>",
             "32,0 40x20 7777 | 32,20 40x20 2222 | 64,40 10x20 3 | 49,56 • | 8,16 1. | 8,76 2."},
        });
}

TEST_F(TextLayoutTest, BreaksChineseBetweenCharactersButNotBeforePunctuation)
{
    // Four characters of 18 pixels would fit in 75, but the comma would then start the second
    // line, so the fourth character moves down with it.
    EXPECT_EQ(layOut("阅读写作，口语", 75), "0,0 54x20 阅读写 | 0,20 72x20 作，口语");
}

TEST_F(TextLayoutTest, AlignsTextAtTabStops)
{
    layOut("<p tabStops='e300 s50 c150'>1<tab/><span id='s'>22</span><tab/><span id='c'>33</span><tab/>"
           "<span id='e'>44</span></p>",
           400);
    // The stops are used by position although they are listed out of order. The 20 pixel texts
    // start at 50, are centred on 150 and end at 300, which puts their left edges at 50, 140 and
    // 280.
    EXPECT_EQ(rectOf("s").x(), 50);
    EXPECT_EQ(rectOf("c").x(), 140);
    EXPECT_EQ(rectOf("e").x(), 280);
}

TEST_F(TextLayoutTest, SetsMixedFontsAndGraphicsOnOneBaseline)
{
    EXPECT_EQ(layOut("<p lineHeight='100%'><span id='small'>1</span><span fontSize='200%'>"
                     "<span id='large'>2</span></span><img id='picture' width='25%' height='50'/></p>",
                     200),
              "0,0 80x56 12[]");
    // The picture stands on the baseline and is the tallest item, so the baseline lies at 50 and
    // each text starts its own ascent above that, 16 or 33.
    EXPECT_EQ(rectOf("small").y(), 50 - 16);
    EXPECT_EQ(rectOf("large").y(), 50 - 33);
    EXPECT_EQ(rectOf("picture"), QRect(30, 0, 50, 50));

    // The text's 30 pixels and the picture's 180 exceed 200, so the picture moves to a line of its
    // own.
    byId<InlineGraphicElement>("picture").setSize({180, 10});
    EXPECT_EQ(compose(200), "0,0 30x36 12 | 0,36 180x10 []");
}

TEST_F(TextLayoutTest, FlowsTextBesideFloatsAndThenBelow)
{
    // A line is narrowed while any part of it lies beside a float: one 30 high still affects the
    // line from 20 to 40, and the full width returns at 40. In the last case the third float needs
    // 70 pixels but has only 60 beside the right one, so it waits until that ends at 30.
    expectLines(
        100,
        {
            {"<img float='left' width='50' height='30'/>7777 2222 3333 4444",
             "0,0 50x30 (float) | 50,0 40x20 7777 | 50,20 40x20 2222 | 0,40 85x20 3333 4444"},
            {"<img float='right' width='50' height='30'/><p>7777</p><p>2222 3333 4444</p>",
             "50,0 50x30 (float) | 0,0 40x20 7777 | 0,20 40x20 2222 | 0,40 85x20 3333 4444"},
            // A word is not broken up to fit beside a float.
            {"<img float='left' width='70' height='30'/>7777", "0,0 70x30 (float) | 0,30 40x20 7777"},
            // A float joins its line when there is room, and waits for the next when there is none.
            {"77<img float='left' width='50' height='10'/>", "0,0 50x10 (float) | 50,0 20x20 77"},
            {"777777<img float='left' width='50' height='10'/>", "0,20 50x10 (float) | 0,0 60x20 777777"},
            {"<img float='left' width='40' height='10'/><img float='right' width='40' height='30'/>"
             "<img float='left' width='70' height='10'/>",
             "0,0 40x10 (float) | 60,0 40x30 (float) | 0,30 70x10 (float)"},
        });
    // The flow is still that of the last case, so this depends on the order above: the third float
    // ends at 30 + 10 = 40.
    EXPECT_EQ(flow->composer().contentSize(), QSizeF(100, 40));
}

TEST_F(TextLayoutTest, KeepsAnUnbreakableSpanWholeWithAllItsBlanks)
{
    layOut("7777 <span id='gap'/>", 100);
    byId("gap").setBreakable(false);
    // The blank before the empty span counts here, 40 + 5, because the span still stands on the
    // line.
    EXPECT_EQ(compose(100), "0,0 45x20 7777 []");

    // Four digits and four blanks make 60 pixels, which do not fit after the first 45. The last
    // blank, index 7, starts at 20 + 10 + 20 + 5 = 55.
    byId("gap").setText("22  33  ");
    EXPECT_EQ(compose(100), "0,0 40x20 7777 | 0,20 60x20 [22  33  ]");
    EXPECT_EQ(rectOf("gap", 7), QRect(55, 20, 5, 20));

    // Both blanks count towards the width: 40 + 5 + 20 + 10 + 20 = 95 is more than 90, so the span
    // is now broken between its numbers.
    byId("gap").setBreakable(true);
    EXPECT_EQ(compose(90), "0,0 65x20 7777 22 | 0,20 30x20 33");
}

TEST_F(TextLayoutTest, KeepsTheRoomAroundASpanFreeOfText)
{
    layOut("7777 <span id='gap'>22</span> <span id='next'>3</span>", 200);
    byId("gap").setBreakable(false);
    // The room is given as left, top, right and bottom. It changes the paragraph, so compose() has
    // to follow before a rectangle is read.
    byId("gap").setRoom({4, 10, 6, 12});
    compose(200);
    EXPECT_EQ(rectOf("gap", 0).left(), 45) << "the first letter's rectangle holds the room before";
    // QRect::right() is one less than the left edge plus the width, hence the 1.
    EXPECT_EQ(rectOf("gap", 1).right() + 1, 45 + 4 + 20 + 6) << "and the last one the room after";
    EXPECT_EQ(rectOf("next").left(), 75 + 5);
    const QRect letters = rectOf("next");
    EXPECT_GE(letters.top() - 10, 0) << "the line makes room above the letters";
    EXPECT_GE(flow->composer().contentSize().height(), letters.bottom() + 12);

    // A word keeps the room after it on its own line.
    layOut("7777 <span id='word'>22</span>", 80);
    // The word needs 45 + 20 + 30 = 95 of 80 pixels with its room, so both go down together.
    // Unlike in the unbreakable span, the last letter's rectangle leaves the room out.
    byId("word").setRoom({0, 0, 30, 0});
    EXPECT_EQ(compose(80), QStringLiteral(u"0,0 40x20 7777 | 0,20 50x20 22\u2060\u2014"));
    EXPECT_EQ(rectOf("word", 1), QRect(10, 20, 10, 20));
}

TEST_F(TextLayoutTest, GivesTheWholeRoomOfAControlOrAGraphic)
{
    layOut(
        "7777 <span id='gap'>2233</span> <img id='picture' width='30' height='10'/> <span id='word'>3</span>",
        300);
    byId("gap").setBreakable(false);
    byId("gap").setRoom({4, 10, 6, 12});
    compose(300);
    const FlowComposer& composer = flow->composer();
    // These references outlast compose() and setText(), but not another layOut().
    const auto& gap = byId<FlowLeafElement>("gap");
    const auto& picture = byId<FlowLeafElement>("picture");

    EXPECT_EQ(composer.solidRect(gap), *composer.characterRect(gap, 0) | *composer.characterRect(gap, 3));
    EXPECT_EQ(composer.solidRect(gap)->width(), 4 + 40 + 6);
    EXPECT_EQ(composer.solidRect(picture), composer.characterRect(picture, 0));
    EXPECT_EQ(composer.solidRect(byId<FlowLeafElement>("word")), std::nullopt) << "a word may be broken";

    // There is no compose() after this on purpose: the old rectangle must not be handed out for
    // the new text.
    byId("gap").setText("22");
    EXPECT_EQ(composer.solidRect(gap), std::nullopt)
        << "a changed paragraph has no place until it is laid out";
}

TEST_F(TextLayoutTest, IsAsWideAsItsContentWithoutAWidth)
{
    layOut("<div paddingLeft='3' paddingRight='4'><p textAlign='right'>7777 2222 3333</p><p>1</p></div>", {});
    // The widest paragraph is 130 pixels, and the padding adds 3 + 4. Aligning to the right does
    // not widen it.
    EXPECT_EQ(flow->composer().contentSize().toSize(), QSize(137, 40));
}

TEST_F(TextLayoutTest, BalancesColumnsBetweenParagraphsAndFindsLeavesInThem)
{
    // The even cut would fall between 3 and 4, within a paragraph.
    layOut("<p>1</p><p>2</p><p><span id='three'>3</span><br/><span id='four'>4</span></p><p>5</p>", 220);
    // Two columns with a gap of 20 are (220 - 20) / 2 = 100 wide, so the second starts at 120. The
    // cut moves up to the paragraph's start, which leaves two lines against three and a height of
    // 60.
    flow->setStyle("columnCount", "2");
    flow->setStyle("columnGap", "20");
    EXPECT_EQ(compose(220), "0,0 10x20 1 | 0,20 10x20 2 | 120,0 10x20 3 | 120,20 10x20 4 | 120,40 10x20 5");
    EXPECT_EQ(flow->composer().contentSize().height(), 60);
    EXPECT_EQ(rectOf("four"), QRect(120, 20, 10, 20));

    EXPECT_EQ(flow->composer().leafAt({125, 10}), &byId("three"));
    EXPECT_EQ(flow->composer().leafAt({125, 30}), &byId("four"));
    // The last two points lie beside and below the first column's text, where no leaf may be
    // found.
    EXPECT_EQ(flow->composer().leafAt({50, 10}), nullptr);
    EXPECT_EQ(flow->composer().leafAt({5, 50}), nullptr);

    // One paragraph alone has to be cut between its lines, the first column the longer.
    layOut("<p>1<br/>2<br/>3</p>", 220);
    flow->setStyle("columnCount", "2");
    flow->setStyle("columnGap", "20");
    EXPECT_EQ(compose(220), "0,0 10x20 1 | 0,20 10x20 2 | 120,0 10x20 3");
}

TEST_F(TextLayoutTest, LaysOutAgainOnlyTheParagraphThatChanged)
{
    layOut("<p><span id='a'>7777 2222</span></p><p><span id='b'>3333</span></p>", 100);
    // Kept only to compare addresses: the same pointer after a change elsewhere shows that this
    // paragraph was not laid out again.
    const ParagraphLayout* untouched = byId("b").getParagraph()->currentLayout();

    byId("a").setStyle("fontSize", "36");
    EXPECT_FALSE(flow->composer().characterRect(byId("a"), 0));
    EXPECT_EQ(byId("b").getParagraph()->currentLayout(), untouched);
    compose(100);
    EXPECT_EQ(byId("b").getParagraph()->currentLayout(), untouched);
    // At twice the size the first paragraph needs 170 of 100 pixels and takes two lines, so the
    // second moves down although its own layout is kept.
    EXPECT_GT(rectOf("b").y(), 39);
}

// A long text breaks the lines of its new paragraphs on several threads, each at the width that it expects;
// a float, a list or padding that the guess misses must leave it set as it is set one paragraph after
// another.
TEST_F(TextLayoutTest, LaysOutALongTextOnSeveralThreadsAsItWouldInTurn)
{
    // Sixty four-digit numbers, repeating after eight, are long enough to fill many lines in each
    // paragraph.
    QString words;
    for (int word = 0; word < 60; ++word)
        words += QString::number(1000 + 1111 * (word % 8)) + ' ';
    const QString markup = "<p><img float='left' width='50' height='150'/>7777</p><p>" + words +
                           "<span fontSize='36'>3333</span></p><div paddingLeft='20'><p>" + words +
                           "</p><ol><li>" + words + "</li></ol></div><p textIndent='30'>" + words +
                           "</p><p>阅读写作，口语 " + words + "</p>" + "<p>" + words + "</p><p>" + words +
                           "</p>";
    const QString ahead = layOut(markup, 300);
    // The markup has eight paragraphs, the list item's included. With a single thread nothing is
    // laid out ahead.
    EXPECT_EQ(flow->composer().laidOutAhead(), base::atOnceThreads() > 1 ? 8 : 0);

    // Composing at 200 and then at 300 breaks the same paragraphs in turn, which gives the result
    // that the threads' one has to equal.
    compose(200);
    EXPECT_EQ(flow->composer().laidOutAhead(), 0) << "only new paragraphs are laid out ahead";
    EXPECT_EQ(compose(300), ahead);
    EXPECT_THAT(ahead.toStdString(),
                testing::StartsWith("0,0 50x150 (float) | 50,0 40x20 7777 | 50,20 217x20 1000 2111 3222 "
                                    "4333 5444 | 50,40 "));
    // The float is 150 high, so the line at 140 is still narrowed and the one at 160 starts at the
    // left edge again. The width is 217 and not 220 because of the kerned "11".
    EXPECT_THAT(ahead.toStdString(), testing::HasSubstr("| 50,140 217x20 "));
    EXPECT_THAT(ahead.toStdString(), testing::HasSubstr("| 0,160 "));

    // Short texts are not worth the threads.
    layOut("<p>" + words + "</p><p>" + words + "</p>", 300);
    EXPECT_EQ(flow->composer().laidOutAhead(), 0);
}

TEST(UnsharedFont, EqualsItsFontAndSharesNothingWithIt)
{
    QFont spaced("Liberation Sans");
    spaced.setPixelSize(18);
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    spaced.setWordSpacing(3);
    QFont italic(QStringList{"Roboto", "Liberation Sans"}, 13, QFont::DemiBold, true);
    italic.setHintingPreference(QFont::PreferNoHinting);
    italic.setCapitalization(QFont::SmallCaps);
    italic.setKerning(false);
    for (const QFont& font : {QFont(), spaced, italic}) {
        const QFont own = unsharedFont(font);
        EXPECT_EQ(own, font) << font.toString().toStdString();
        // Compared apart from the equality, which does not cover the mask of properties that were
        // set explicitly.
        EXPECT_EQ(own.resolveMask(), font.resolveMask()) << font.toString().toStdString();
        EXPECT_EQ(own.families(), font.families());
        EXPECT_EQ(own.hintingPreference(), font.hintingPreference());
        // An ordinary QFont copy shares its data and would pass the other checks, so this one
        // shows that the data is separate.
        EXPECT_FALSE(own.isCopyOf(font));
        EXPECT_EQ(QFontMetricsF(own).horizontalAdvance("1000 2111"),
                  QFontMetricsF(font).horizontalAdvance("1000 2111"));
    }
}

TEST_F(TextLayoutTest, ShowsWhatItCanOfFaultyMarkup)
{
    // The bare ampersand makes the markup malformed, so the tags appear as text. Only the end is
    // compared, which leaves out the line's position and size.
    EXPECT_THAT(layOut("<p>1 & 2</p>", 400).toStdString(), testing::EndsWith("<p>1 & 2</p>"));
    EXPECT_TRUE(support::wasLogged("Showing malformed markup as plain text"));

    // The misplaced list is dropped with its content, and the text on both sides of it joins up.
    EXPECT_EQ(layOut("<p>1<ul><li>2</li></ul>3</p>", 400), "0,0 20x20 13");
    EXPECT_TRUE(support::wasLogged("Unexpected element list within p"));

    // Extreme, negative and unreadable values at a width of 0 only have to leave some lines; their
    // places are not checked.
    layOut("<p fontSize='1e300' textIndent='-1e9' paddingLeft='1e9' color='?' tabStops='c'>77<tab/>"
           "<img width='1e12' height='-5' float='right'/><img width='1e12'/>2</p>",
           0);
    EXPECT_FALSE(flow->composer().lineRects().empty());
}

} // namespace
} // namespace text
