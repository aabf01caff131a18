/*
 * Shows a whole sample page with a picture and checks that its text makes room for the picture and
 * flows again when the width changes, there and back.
 */
#include "tests/framework/textLayout/RichTextFixture.h"
#include "tests/support/Paths.h"

#include <QFile>

namespace textLayout {
namespace {

// A file that cannot be opened fails the test but does not stop it: the result is then empty.
QByteArray dataFile(const QString& name)
{
    QFile file(support::sourcePath("tests/framework/textLayout/data/" + name));
    EXPECT_TRUE(file.open(QFile::ReadOnly)) << name.toStdString();
    return file.readAll();
}

using SamplePageTest = RichTextFixture;

TEST_F(SamplePageTest, ReflowsAroundItsPictureAndAtEveryWidth)
{
    settings().fontSizeOffset = 4;
    device.network.serve(ROOT + "/roof.svg", dataFile("roof.svg"));
    document = documentOf(dataFile("sample-page.xml"));
    resize(1024, 960);

    richText = new XHTMLRichText;
    richText->setPosition({20, 20});
    richText->setWidth(760);
    richText->setXhtml(document);
    richText->setNodeId("#page");
    QRectF openingBeforePicture;
    // Records where the opening stands when the styles are parsed, before the picture has its
    // room. Afterwards it must stand 150 further right, which is the picture's width.
    base::on(richText, &XHTMLRichText::cssParsed, richText,
             [&] { openingBeforePicture = boundsOf("opening"); });
    show(richText);

    EXPECT_EQ(boundsOf("picture").size(), QSizeF(150, 84));
    EXPECT_EQ(boundsOf("opening"), openingBeforePicture.translated(150, 0));
    const QImage wide = screenshot("rich-text-wide");
    EXPECT_EQ(wide.pixelColor(centreOfText("picture").toPoint() + QPoint(0, 20)), QColor("#0A5F58"));
    // The picture is 84 high, so 20 below its centre is inside it, while 45 is 3 past its lower
    // edge at 42.
    EXPECT_EQ(wide.pixelColor(centreOfText("picture").toPoint() + QPoint(0, 45)), QColor(Qt::white));
    const QString wideLines = root().flow().composer().dump();
    const double wideHeight = richText->height();

    richText->setWidth(440);
    screenshot("rich-text-narrow");
    EXPECT_GT(richText->height(), wideHeight + 100);
    for (const QRectF& line : root().flow().composer().lineRects())
        EXPECT_LE(line.right(), 440 + 1);

    // Back at the first width, the lines must be the same as before, with nothing left over from
    // the narrow layout.
    richText->setWidth(760);
    EXPECT_EQ(root().flow().composer().dump(), wideLines);
    EXPECT_FALSE(support::wasLogged("ERROR"));
}

} // namespace
} // namespace textLayout
