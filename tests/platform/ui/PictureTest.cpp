#include "platform/ui/Artwork.h"
#include "platform/ui/Stage.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/StageTest.h"
#include "tests/support/Testing.h"

#include <QDebug>
#include <QImageReader>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSGTexture>

#include <algorithm>

namespace {

/// Each drawing of vector artwork costs as much as the pixels it fills, so a picture is drawn once, at the
/// size at which it is shown, even when that size arrives one side at a time.
TEST(Picture, DrawsItsArtworkOnceAtTheSizeItIsGiven)
{
    support::FakeDevice device;
    ui::Stage stage(device, QUrl("qrc:/qt/qml/Bandwise/Skins/ApplicationStyleSheet.qml"));
    QQmlComponent component(&stage.engine());
    component.setData("import QtQuick\nimport Bandwise.Skins\n"
                      "Item {\n"
                      "  property alias picture: picture\n"
                      "  property var drawn: []\n"
                      "  Picture { id: picture; path: 'tolva/assets/login/sunrise.svg' }\n"
                      "  Connections {\n"
                      "    target: picture.children[0]\n"
                      "    function onStatusChanged() {\n"
                      "      if (target.status === Image.Ready) drawn.push(target.sourceSize)\n"
                      "    }\n"
                      "  }\n"
                      "}",
                      QUrl());
    auto* host = qobject_cast<QQuickItem*>(component.create());
    ASSERT_NE(host, nullptr) << component.errorString().toStdString();
    stage.setContent(host);
    auto* picture = host->property("picture").value<QQuickItem*>();

    picture->setWidth(290);
    picture->setHeight(269);
    const QVariantList drawn = host->property("drawn").toList();
    ASSERT_EQ(drawn.size(), 1) << QDebug::toString(drawn).toStdString();
    EXPECT_EQ(drawn[0].toSize(), QSize(290, 269));

    picture->setSize({145, 135});
    EXPECT_EQ(host->property("drawn").toList().size(), 2) << "drawn again at its new size";
    EXPECT_EQ(host->property("drawn").toList().value(1).toSize(), QSize(145, 135));
    delete host;
}

using PictureDrawing = support::StageTest;

/// The window keeps a picture's pixels and the picture none: it still looks exactly as a plain image of the
/// same artwork drawn at the size that it shows, as large as fits a box of another shape or stretched to it.
TEST_F(PictureDrawing, LooksExactlyAsAnImageOfItsArtworkDrawnAtTheSizeItShows)
{
    // The artwork is 580 by 538.
    for (const auto& [fillMode, drawn] : {std::pair{QString("Image.PreserveAspectFit"), QSize(97, 90)},
                                          {QString("Image.Stretch"), QSize(140, 90)}}) {
        SCOPED_TRACE(fillMode.toStdString());
        QQuickItem& page = showQml(
            QString("Rectangle { width: 320; height: 120; color: 'white'\n"
                    "  Picture { x: 10; y: 10; width: 140; height: 90; fillMode: %1\n"
                    "            path: 'tolva/assets/login/sunrise.svg' }\n"
                    "  Image { x: 170; y: 10; width: 140; height: 90; fillMode: %1\n"
                    "          sourceSize: Qt.size(%2, %3)\n"
                    "          source: 'qrc:/qt/qml/Bandwise/Skins/tolva/assets/login/sunrise.svg' } }")
                .arg(fillMode)
                .arg(drawn.width())
                .arg(drawn.height()));
        const QImage shot = screenshot("picture-" + fillMode.section('.', 1).toLower());
        const QImage picture = shot.copy(10, 10, 140, 90);
        const QImage image = shot.copy(170, 10, 140, 90);
        EXPECT_EQ(picture, image);
        EXPECT_NE(picture.pixelColor(70, 45), QColor(Qt::white)) << "the artwork is drawn";
        delete &page;
    }
}

/// Qt reads the colour space of a picture's pixels as soon as the picture has come, on the main thread, and
/// the window makes its texture from them after: both are served by one drawing of the artwork.
TEST_F(PictureDrawing, DrawsItsArtworkOnceForThePictureAndItsTexture)
{
    QQuickItem& page =
        showQml("Rectangle { width: 200; height: 120; color: 'white'\n"
                "  Picture { width: 140; height: 90; path: 'tolva/assets/login/sunrise.svg' } }");
    const QImage shot = screenshot("picture-drawn-once");
    EXPECT_NE(shot.pixelColor(70, 45), QColor(Qt::white)) << "the artwork is shown";
    const auto drawings = std::ranges::count_if(support::loggedLines(), [](const QString& line) {
        return line.contains("Drawing artwork at 97 by 90");
    });
    EXPECT_EQ(drawings, 1) << support::loggedLines().join('\n').toStdString();
    delete &page;
}

/// The drawing that is kept for a texture is kept only while the window has none: the window keeps one
/// texture for every picture of the same artwork at the same size, so none would come to take it after.
TEST_F(PictureDrawing, KeepsNoPixelsOnceTheWindowHasATextureOfTheArtwork)
{
    QQuickItem& page = showQml("Rectangle { width: 200; height: 120; color: 'white' }");
    ui::ArtworkProvider artwork;
    QSize size;
    const std::unique_ptr<QQuickTextureFactory> factory(
        artwork.requestTexture("fit/qt/qml/Bandwise/Skins/tolva/assets/login/sunrise.svg", &size, {97, 90}));
    ASSERT_NE(factory, nullptr);

    const QImage forColourSpace = factory->image();
    EXPECT_EQ(factory->image().cacheKey(), forColourSpace.cacheKey()) << "kept for the texture";
    const std::unique_ptr<QSGTexture> texture(factory->createTexture(&stage()));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->textureSize(), size);
    EXPECT_NE(factory->image().cacheKey(), factory->image().cacheKey()) << "kept once there is a texture";
    delete &page;
}

/// The artwork is drawn when the window asks for its pixels, at the size the picture will have, and a
/// request for what is not artwork in the resources gives nothing.
TEST(Artwork, IsDrawnOnlyWhenItsPixelsAreAskedForAtTheSizeItWillHave)
{
    ui::ArtworkProvider artwork;
    const QString file = "qt/qml/Bandwise/Skins/tolva/assets/login/sunrise.svg";
    const QSize own = QImageReader(":/" + file).size();
    ASSERT_FALSE(own.isEmpty());
    const QSize box(own.width(), own.height() * 3);

    for (const auto& [mode, expected] : {std::pair{"fit", own}, {"stretch", box}}) {
        SCOPED_TRACE(mode);
        QSize size;
        const std::unique_ptr<QQuickTextureFactory> texture(
            artwork.requestTexture(QString(mode) + '/' + file, &size, box));
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(size, expected);
        EXPECT_EQ(texture->textureSize(), expected);
        EXPECT_EQ(texture->image().size(), expected);
    }

    support::allowWarning("No artwork at");
    QSize size;
    for (const QString& id :
         QStringList{"fit/qt/qml/Bandwise/Skins/missing.svg", "tile/" + file, "fit//etc/hostname"}) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_EQ(artwork.requestTexture(id, &size, box), nullptr);
        EXPECT_TRUE(support::wasLogged("No artwork at " + id));
    }
}

} // namespace
