#pragma once

#include <QQuickImageProvider>

namespace ui {

/// Vector artwork from the resources that keeps no copy of its pixels once the window has them: the picture
/// is drawn when its pixels are first asked for, kept only until the window has made its texture from them,
/// and drawn again should the window ever need it anew. A picture kept beside its texture would hold its
/// memory twice for as long as it is shown.
///
///     Image { source: "image://artwork/fit/qt/qml/Module/logo.svg"; sourceSize: Qt.size(120, 80) }
///
/// `fit` draws the artwork as large as fits the requested size with its shape kept, as an `Image` that
/// preserves the aspect ratio would; `stretch` draws it at the requested size. The rest of the address is a
/// path in the resources, which is all that is ever read.
class ArtworkProvider final : public QQuickImageProvider {
public:
    static constexpr const char* NAME = "artwork";

    ArtworkProvider();

    QQuickTextureFactory* requestTexture(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace ui
