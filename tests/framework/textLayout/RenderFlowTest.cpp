#include "platform/text/InlineGraphicElement.h"
#include "tests/framework/textLayout/RichTextFixture.h"

namespace textLayout {
namespace {

/// Digits are 10 pixels wide.
const QString FIXED_FONT = "* { font-family: 'Liberation Sans'; font-size: 18px }";

class RenderFlowTest : public RichTextFixture {
protected:
    QString colourAt(int x, int y) const { return root().snapshot({0, 0, 600, 200}).pixelColor(x, y).name(); }

    /// The points of the painted text that show something, or that it blurs into while it slides between
    /// pixels, and that no drawn rectangle covers.
    QStringList undrawnInk() const
    {
        const QList<QRectF> drawn = root().drawnRects();
        const QRect whole = root().paintedRect().toAlignedRect();
        const QImage shown = root().snapshot(whole);
        const auto isDrawn = [&](QPointF point) {
            return std::any_of(drawn.begin(), drawn.end(),
                               [&](const QRectF& rectangle) { return rectangle.contains(point); });
        };
        QStringList lost;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QPointF centre = QPointF(whole.topLeft()) + QPointF(x + 0.5, y + 0.5);
                for (const QPointF step :
                     {QPointF(0, 0), QPointF(-1, -1), QPointF(1, -1), QPointF(-1, 1), QPointF(1, 1)}) {
                    if (shown.pixelColor(x, y) != QColor(Qt::white) &&
                        whole.contains((centre + step).toPoint()) && !isDrawn(centre + step))
                        lost.append(QString("%1,%2").arg(centre.x() + step.x()).arg(centre.y() + step.y()));
                }
            }
        }
        return lost;
    }
};

TEST_F(RenderFlowTest, SizesABoxFromItsCss)
{
    const std::tuple<QString, QSizeF, QPointF> cases[] = {
        {"width: 200px; margin: 0 10px; border: 2px solid; padding-left: 3px", {220, 28}, {17, 4}},
        {"width: 50%", {300, 20}, {0, 0}},
        {"width: 12.7%; margin: 1px", {74, 22}, {1, 1}},
        {"height: 50px; margin: 5px; border: 1px solid", {44, 60}, {7, 7}},
        {"height: 50%; padding: 4px", {38, 28}, {4, 4}},
    };
    for (const auto& [css, size, textCorner] : cases) {
        render(FIXED_FONT + "#b {display: block;" + css + "}", "<div id='b'>123</div>");
        EXPECT_EQ(placeOf("b"), QRectF({}, size)) << css.toStdString();
        EXPECT_EQ(boundsOf("b").topLeft(), textCorner) << css.toStdString();
    }
}

TEST_F(RenderFlowTest, PassesAFixedWidthDownAndShiftsARelativeBox)
{
    render("#outer {width: 400px; border-left: 3px solid; border-right: 5px solid}"
           "#inner {position: relative; top: 5px; right: 9px}",
           "<div id='outer'><div id='inner'>x</div></div>");
    EXPECT_EQ(placeOf("inner"), QRectF(6, 5, 392, 20));
}

TEST_F(RenderFlowTest, KeepsTheCellsOfARowEquallyHighAtEveryWidth)
{
    render(
        FIXED_FONT + ".row {display: table-row} .cell {display: table-cell; width: 50%}",
        "<div class='row'><div id='a' class='cell'>1</div><div id='b' class='cell'>7777 2222 3333</div></div>"
        "<div id='next' class='row'>4</div>");
    for (const auto& [width, height] : {std::pair(600, 20), {100, 60}, {200, 40}}) {
        richText->setWidth(width);
        EXPECT_EQ(placeOf("a"), QRectF(0, 0, width / 2, height));
        EXPECT_EQ(placeOf("b"), QRectF(width / 2, 0, width / 2, height));
        EXPECT_EQ(placeOf("next"), QRectF(0, height, width, 20));
        EXPECT_EQ(richText->height(), height + 20 + 3);
    }
}

TEST_F(RenderFlowTest, DrawsBackgroundsAndBordersButNeverTheRoots)
{
    const QString frame =
        "section {background-color: blue} #b {width: 100px; height: 60px; border-radius: 40px;"
        "background-color: #000; border: 2px solid lime; border-left-color: red}";
    render(frame, "<div id='b'/>");
    EXPECT_EQ(colourAt(50, 30), "#000000");
    EXPECT_EQ(colourAt(50, 3), "#ff0000");
    EXPECT_EQ(colourAt(3, 3), "#ffffff");
    EXPECT_EQ(colourAt(200, 30), "#ffffff");

    render(frame + "#b {border-bottom-style: none} #b.used {background-color: yellow}", "<div id='b'/>");
    EXPECT_EQ(colourAt(50, 3), "#00ff00");
    EXPECT_EQ(colourAt(3, 3), "#ff0000");
    EXPECT_EQ(colourAt(50, 61), "#ffffff");

    XHTML::addClass(document->getElementById("b"), "used");
    TxlUtil::markFlowElementFormatChanged(element("b"), true);
    EXPECT_EQ(colourAt(50, 30), "#ffff00");
}

TEST_F(RenderFlowTest, ShowsAClassChangeInABoxAndMovesWhatFollows)
{
    render(FIXED_FONT + "#b {display: inline-block} .large {font-size: 36px; line-height: 40px}",
           "<p><span id='b'><span id='word'>12</span></span><span id='after'>3</span></p>");
    EXPECT_EQ(boundsOf("after"), QRectF(20, 0, 10, 20));

    XHTML::addClass(document->getElementById("word"), "large");
    TxlUtil::markFlowElementFormatChanged(element("word"));
    EXPECT_FALSE(TxlUtil::getFlowElementBounds(element("word")));
    element("word").getTextFlow()->update();
    EXPECT_EQ(boundsOf("after"), QRectF(41, 16, 10, 20));
    EXPECT_EQ(richText->height(), 43);
}

/// A change is shown in the next frame, which asks for none after it: a frame with nothing new in it would
/// cost as much as the one that showed the change.
TEST_F(RenderFlowTest, ShowsAChangeInOneFrame)
{
    render(".marked {color: lime}", "<p><span id='word'>wwww</span> and more</p>");
    int shown = 0;
    QObject::connect(&stage(), &QQuickWindow::frameSwapped, [&shown] { ++shown; });
    const auto drawTwice = [&] {
        for (int frame = 0; frame < 2; ++frame) {
            QEvent request(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(&stage(), &request);
        }
    };
    const auto isLime = [&] {
        const QImage picture = stage().grabWindow();
        const QRect word = box("word").mapRectToScene(boundsOf("word")).toRect();
        for (int y = word.top(); y <= word.bottom(); ++y) {
            for (int x = word.left(); x <= word.right(); ++x) {
                if (picture.pixelColor(x, y) == QColor(Qt::green))
                    return true;
            }
        }
        return false;
    };
    drawTwice();
    ASSERT_EQ(shown, 0);

    const std::pair<std::function<void()>, bool> changes[] = {
        // Laid out at once, as marking does.
        {[&] {
             XHTML::addClass(document->getElementById("word"), "marked");
             TxlUtil::markFlowElementFormatChanged(element("word"));
             element("word").getTextFlow()->update();
         },
         true},
        // Laid out before the next frame.
        {[&] {
             XHTML::removeClass(document->getElementById("word"), "marked");
             TxlUtil::markFlowElementFormatChanged(element("word"));
         },
         false},
    };
    for (const auto& [change, lime] : changes) {
        SCOPED_TRACE(lime ? "laid out at once" : "laid out before the frame");
        shown = 0;
        change();
        drawTwice();
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(isLime(), lime);
    }
}

TEST_F(RenderFlowTest, BoundsRunFromTheFirstToTheLastCharacterOfTheFirstLeaf)
{
    render(FIXED_FONT, "<p id='p'>777<span id='wrapped'>22 3333</span></p>", 60);
    EXPECT_EQ(boundsOf("p"), QRectF(0, 0, 30, 20));
    EXPECT_EQ(boundsOf("wrapped"), QRectF(30, 0, 10, 40));
}

TEST_F(RenderFlowTest, PaintsOnlyWhatIsNearTheWindow)
{
    render(".end {background-color: red; width: 100px; height: 50px} #last {color: lime; font-size: 60px}",
           QString("<p>line</p>").repeated(2000) + "<div id='box' class='end'/><p id='last'>█</p>");
    screenshot("rich-text-long");
    EXPECT_GT(richText->height(), 40000);
    EXPECT_LT(root().paintedRect().height(), 2 * stage().height());
    EXPECT_TRUE(box("box").paintedRect().isEmpty());

    richText->setY(400 - richText->height());
    const QImage end = screenshot("rich-text-long");
    EXPECT_LT(root().paintedRect().height(), 2 * stage().height());
    EXPECT_EQ(end.pixelColor(centreOf(box("box")).toPoint() + QPoint(30, -15)), QColor(Qt::red));
    EXPECT_EQ(end.pixelColor(centreOfText("last").toPoint()), QColor(Qt::green));
}

/// What lies near the window is painted after the frame that shows the window's part, so that this frame
/// comes sooner; a scroll that comes first still shows its text in its own frame.
TEST_F(RenderFlowTest, PaintsTheTextNearTheWindowAfterTheFrame)
{
    render("", QString("<p>line</p>").repeated(2000));
    const auto window = [&] { return root().mapRectFromScene(QRectF({}, stage().size())); };
    const auto frame = [&] {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&stage(), &request);
    };
    EXPECT_GE(root().paintedRect().bottom(), window().bottom() + 200) << "the page has settled";

    for (const double y : {-5000.0, -5300.0}) {
        SCOPED_TRACE(y);
        richText->setY(y);
        frame();
        EXPECT_TRUE(root().paintedRect().contains(window() & QRectF(0, 0, 600, richText->height())));
        EXPECT_LT(root().paintedRect().bottom(), window().bottom() + 128) << "the reserve waits";
        EXPECT_GT(root().paintedRect().top(), window().top() - 128);
    }
    const auto hasWords = [&](double top) {
        const QImage shown = stage().grabWindow();
        const QRect words = root().mapRectToScene(QRectF(0, top, 40, 20)).toRect();
        bool isInked = false;
        for (int y = words.top(); y <= words.bottom(); ++y) {
            for (int x = words.left(); x <= words.right(); ++x)
                isInked = isInked || shown.pixelColor(x, y).lightness() < 128;
        }
        return isInked;
    };
    EXPECT_TRUE(hasWords(window().top())) << "the words at the top were painted for the scroll's frame";

    support::processEvents();
    EXPECT_GE(root().paintedRect().bottom(), window().bottom() + 200);
    EXPECT_LE(root().paintedRect().top(), window().top() - 200);

    // Into the reserve, which is shown without being painted again.
    const QRectF painted = root().paintedRect();
    richText->setY(richText->y() - 150);
    frame();
    EXPECT_EQ(root().paintedRect(), painted);
    EXPECT_TRUE(hasWords(window().bottom() - 40)) << "the words that came into sight at the bottom";
}

/// A frame uploads only the strips that it shows: one changed out of sight shows its change once it comes
/// into sight, and never what it held before.
TEST_F(RenderFlowTest, ShowsAChangeMadeOutOfSightOnceItComesIntoSight)
{
    render(".marked {color: lime}",
           QString("<p>line</p>").repeated(100) + "<p><span id='word'>wwww</span></p>");
    const auto frame = [&] {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&stage(), &request);
    };
    const auto wordColours = [&] {
        const QImage shown = stage().grabWindow();
        const QRect word = box("word").mapRectToScene(boundsOf("word")).toRect() & shown.rect();
        QSet<QRgb> colours;
        for (int y = word.top(); y <= word.bottom(); ++y) {
            for (int x = word.left(); x <= word.right(); ++x)
                colours.insert(shown.pixel(x, y));
        }
        return colours;
    };
    // In the reserve that is painted around the window, more than a strip below it.
    richText->setY(stage().height() + 140 - box("word").mapToItem(richText, boundsOf("word").topLeft()).y());
    frame();
    support::processEvents();
    frame();
    ASSERT_GT(root().paintedRect().bottom(), root().mapFromScene({0, double(stage().height())}).y() + 160);

    for (const bool isMarked : {false, true}) {
        SCOPED_TRACE(isMarked ? "marked" : "plain");
        const double y = richText->y();
        if (isMarked)
            XHTML::addClass(document->getElementById("word"), "marked");
        TxlUtil::markFlowElementFormatChanged(element("word"));
        element("word").getTextFlow()->update();
        frame();
        richText->setY(y - 200);
        frame();
        const QSet<QRgb> colours = wordColours();
        EXPECT_EQ(colours.contains(QColor(Qt::green).rgb()), isMarked);
        EXPECT_GT(colours.size(), 1) << "the word shows";
        richText->setY(y);
        frame();
    }
}

/// Every pixel costs as much to draw whether it shows anything or not.
TEST_F(RenderFlowTest, DrawsOnlyTheRowsAndWidthsThatHoldSomethingAndAllOfThem)
{
    render(FIXED_FONT + " p {margin: 0} .far {margin-top: 300px} .box {background-color: red; height: 30px}",
           "<p>1</p><p class='far'>22 4444</p><div class='box'/><p class='far'>88</p>");
    flush();
    const QRectF painted = root().paintedRect();
    const QList<QRectF> drawn = root().drawnRects();
    double drawnArea = 0;
    for (const QRectF& rectangle : drawn)
        drawnArea += rectangle.width() * rectangle.height();
    EXPECT_LT(drawnArea, painted.width() * painted.height() / 10);

    // Each painted pixel is drawn, and so are those around it, into which it blurs while the text slides
    // between pixels.
    EXPECT_THAT(undrawnInk(), testing::IsEmpty());
    // The lines of the first paragraph and the last, which are apart, and the box with the line above it.
    EXPECT_EQ(drawn.size(), 3);
}

/// A change looks again only at the rows that it painted, and finds there what it added and what it took
/// away.
TEST_F(RenderFlowTest, DrawsWhatAChangeAddsBetweenLinesAndStopsDrawingWhatItTakesAway)
{
    // The background fills the whole height of the line, above and below the digits.
    render(FIXED_FONT + " p {margin: 0 0 40px} .marked {background-color: navy}",
           "<p>1111 <span id='word'>2222</span> 3333</p><p>4444</p>");
    flush();
    const QList<QRectF> plain = root().drawnRects();
    const auto mark = [&](bool isMarked) {
        if (isMarked)
            XHTML::addClass(document->getElementById("word"), "marked");
        else
            XHTML::removeClass(document->getElementById("word"), "marked");
        TxlUtil::markFlowElementFormatChanged(element("word"));
        element("word").getTextFlow()->update();
        flush();
    };

    mark(true);
    EXPECT_THAT(undrawnInk(), testing::IsEmpty()) << "the rows above and below the digits";
    EXPECT_NE(root().drawnRects(), plain);
    mark(false);
    EXPECT_THAT(undrawnInk(), testing::IsEmpty());
    EXPECT_EQ(root().drawnRects(), plain);
}

/// A change paints its own area again, not its whole strip, and the window shows what a picture of the whole
/// text would, also where the text stands between pixels.
TEST_F(RenderFlowTest, ShowsAChangedWordAsThoughTheWholeTextWerePaintedAgain)
{
    for (const double scale : {1.0, 1.37}) {
        SCOPED_TRACE(scale);
        render(FIXED_FONT + ".marked {color: lime; background-color: navy}",
               "<p>1111 2222 3333 4444 5555 6666 7777 8888 <span id='word'>9999</span> 1111 2222 3333 4444 "
               "5555 6666 7777 8888 9999 1111 2222</p><p>4444 5555</p>",
               300);
        richText->setScale(scale);
        flush();
        XHTML::addClass(document->getElementById("word"), "marked");
        TxlUtil::markFlowElementFormatChanged(element("word"));
        element("word").getTextFlow()->update();
        flush();
        const QImage changed = stage().grabWindow();

        // Laid out at another width and back, which paints all of it again.
        richText->setWidth(299);
        flush();
        richText->setWidth(300);
        flush();
        EXPECT_TRUE(stage().grabWindow() == changed);
    }
}

TEST_F(RenderFlowTest, SurvivesBoxesNestedAThousandDeep)
{
    const QString markup = QString("<div>").repeated(1000) + QString("</div>").repeated(1000);
    EXPECT_THAT(support::errorOf([&] { documentOf(markup); }).toStdString(),
                testing::HasSubstr("nested too deeply"));

    document = documentOf(
        "<html><head><style>div {display: table-cell; width: 100%}</style></head><p id='s'/></html>");
    xml::Node deepest = document->getElementById("s");
    for (int i = 0; i < 1000; ++i)
        deepest = deepest.append(xml::Node::element("div"));
    deepest.setText("deep");
    showNode("#s");
    EXPECT_EQ(root().tree().size(), 1001);
    EXPECT_EQ(root().height(), root().tree().back()->height());
}

} // namespace
} // namespace textLayout
