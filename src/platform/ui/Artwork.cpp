#include "platform/ui/Artwork.h"

#include "platform/base/Logger.h"

#include <QImageReader>
#include <QQuickWindow>

#include <mutex>
#include <utility>

namespace ui {

namespace {

const auto logger = base::Logger::of<ArtworkProvider>();

class ArtworkTexture final : public QQuickTextureFactory {
public:
    ArtworkTexture(QString file, QSize size) : m_file(std::move(file)), m_size(size) {}

    QSGTexture* createTexture(QQuickWindow* window) const override
    {
        // The texture takes the pixels to the graphics memory; nothing here holds them after that.
        QImage pixels;
        {
            const std::scoped_lock lock(m_mutex);
            pixels = std::exchange(m_drawn, {});
            m_hasTexture = true;
        }
        return window->createTextureFromImage(pixels.isNull() ? draw() : pixels,
                                              QQuickWindow::TextureCanUseAtlas);
    }

    QSize textureSize() const override { return m_size; }
    int textureByteCount() const override { return m_size.width() * m_size.height() * 4; }

    /// Qt asks for the pixels on the main thread as soon as the picture has come, to read their colour space,
    /// and the window makes the texture soon after: the drawing is kept for that texture, so that the artwork
    /// is drawn once, not once for each. Once the window has a texture of it, which it keeps for every
    /// picture of this artwork at this size, nothing is kept: no texture may come to take it.
    QImage image() const override
    {
        const std::scoped_lock lock(m_mutex);
        if (!m_drawn.isNull())
            return m_drawn;
        const QImage pixels = draw();
        if (!m_hasTexture)
            m_drawn = pixels;
        return pixels;
    }

private:
    QString m_file;
    QSize m_size;
    mutable std::mutex m_mutex;
    mutable QImage m_drawn;
    mutable bool m_hasTexture = false;

    QImage draw() const
    {
        logger.debug("Drawing artwork at {0} by {1}", m_size.width(), m_size.height());
        QImageReader reader(m_file);
        reader.setScaledSize(m_size);
        const QImage image = reader.read();
        if (image.isNull())
            logger.warn("Unable to draw {0}: {1}", m_file, reader.errorString());
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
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
