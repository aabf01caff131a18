#include "platform/ui/Artwork.h"

#include "platform/base/Logger.h"

#include <QImageReader>
#include <QQuickWindow>

namespace ui {

namespace {

const auto logger = base::Logger::of<ArtworkProvider>();

class ArtworkTexture final : public QQuickTextureFactory {
public:
    ArtworkTexture(QString file, QSize size) : m_file(std::move(file)), m_size(size) {}

    QSGTexture* createTexture(QQuickWindow* window) const override
    {
        // The texture takes the pixels to the graphics memory and lets them go; nothing here holds them.
        return window->createTextureFromImage(image(), QQuickWindow::TextureCanUseAtlas);
    }

    QSize textureSize() const override { return m_size; }
    int textureByteCount() const override { return m_size.width() * m_size.height() * 4; }

    QImage image() const override
    {
        QImageReader reader(m_file);
        reader.setScaledSize(m_size);
        const QImage image = reader.read();
        if (image.isNull())
            logger.warn("Unable to draw {0}: {1}", m_file, reader.errorString());
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

private:
    QString m_file;
    QSize m_size;
};

/// The largest size within `box` that has the shape of `own`, rounded as Qt rounds a picture's source size.
QSize fitted(QSize own, QSize box)
{
    if (box.width() <= 0)
        return box.height() <= 0
                   ? own
                   : QSize(qRound(own.width() * qreal(box.height()) / own.height()), box.height());
    const qreal ratio = box.height() <= 0
                            ? qreal(box.width()) / own.width()
                            : std::min(qreal(box.width()) / own.width(), qreal(box.height()) / own.height());
    return {qRound(own.width() * ratio), qRound(own.height() * ratio)};
}

} // namespace

ArtworkProvider::ArtworkProvider() : QQuickImageProvider(QQmlImageProviderBase::Texture) {}

QQuickTextureFactory* ArtworkProvider::requestTexture(const QString& id, QSize* size,
                                                      const QSize& requestedSize)
{
    const QString mode = id.section('/', 0, 0);
    const QString file = ":/" + id.section('/', 1);
    const QSize own = QImageReader(file).size();
    if (own.isEmpty() || (mode != "fit" && mode != "stretch")) {
        logger.warn("No artwork at {0}", id);
        return nullptr;
    }
    QSize drawn = mode == "stretch" && !requestedSize.isEmpty() ? requestedSize : fitted(own, requestedSize);
    if (size)
        *size = drawn;
    return new ArtworkTexture(file, drawn);
}

} // namespace ui
