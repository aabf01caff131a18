#include "platform/ui/Fonts.h"
#include "tests/support/Testing.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextLayout>

namespace {

using testing::Contains;

/// The window is made while the fonts are read on a thread of their own; what that thread registers is there
/// for the texts of the window's thread.
TEST(EmbeddedFonts, ReadOnAThreadOfTheirOwnServeTheTextsOfTheMainThread)
{
    ui::readEmbeddedFonts().wait();
    // The icons are always our own; the others may come from the system.
    QStringList registered;
    for (int id = 0; id < 16; ++id)
        registered << QFontDatabase::applicationFontFamilies(id);
    EXPECT_THAT(registered, Contains("Material Icons"));
    const QStringList families = QFontDatabase::families();
    for (const char* family : {"Roboto", "Liberation Sans", "WenQuanYi Micro Hei", "Material Icons"})
        EXPECT_THAT(families, Contains(family));

    ui::loadEmbeddedFonts();
    EXPECT_EQ(QGuiApplication::font().family(), "Roboto");
    EXPECT_EQ(QGuiApplication::font().pixelSize(), 16);

    // Chinese is drawn with the face that stands behind Roboto.
    QTextLayout layout(QString::fromUtf8("中文 and English"), QGuiApplication::font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList drawnWith;
    for (const QGlyphRun& run : layout.glyphRuns())
        drawnWith << run.rawFont().familyName();
    EXPECT_THAT(drawnWith, Contains("WenQuanYi Micro Hei"));
    EXPECT_THAT(drawnWith, Contains("Roboto"));
}

} // namespace
