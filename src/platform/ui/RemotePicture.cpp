/*
 * Fetches the encoded bytes of a picture, decodes them for the size on the screen and hands the
 * result to the scene graph as a texture. A new source or size only invalidates the properties;
 * commitProperties() then starts a request if the source has none, and decodes what has arrived.
 * The bytes are kept, so that a new size is decoded from them and not scaled from an earlier
 * image.
 */
#include "platform/ui/RemotePicture.h"

#include "platform/base/Logger.h"
#include "platform/device/Device.h"

#include <QBuffer>
#include <QImageReader>
#include <QSGImageNode>

namespace ui {

namespace {

const auto logger = base::Logger::of<RemotePicture>();

/// In device pixels; no texture may be larger on some tablets.
constexpr QSizeF LARGEST(4096, 4096);

} // namespace

RemotePicture::RemotePicture()
{
    setFlag(ItemHasContents);
}

void RemotePicture::setSource(const QString& source)
{
    if (!base::assign(this, m_source, source, &RemotePicture::sourceChanged))
        return;
    // A null request is what makes the next commitProperties() load. With the bytes gone,
    // isLoaded() is false, so the same pass also blanks the old picture.
    m_request.reset();
    m_file.clear();
    base::assign(this, m_hasFailed, false, &RemotePicture::failedChanged);
    invalidateProperties();
}

void RemotePicture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    SkinnableComponent::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        invalidateProperties();
}

void RemotePicture::commitProperties()
{
    if (!m_request && !m_source.isEmpty())
        load();
    render();
}

void RemotePicture::load()
{
    // Stays set after the response, whether good or bad, so that later passes, as after a resize,
    // do not ask again.
    m_request = std::make_unique<QObject>();
    device().http->get(QUrl(m_source), m_request.get(), [this](const net::Response& response) {
        QBuffer file;
        file.setData(response.ok() ? response.body : QByteArray());
        // Reads the size without decoding the picture. A failed response leaves the buffer empty,
        // so it ends in the same branch as a file that cannot be read.
        const QSize natural = QImageReader(&file).size();
        if (natural.isEmpty()) {
            logger.error("Unable to load the picture {0}", m_source);
            base::assign(this, m_hasFailed, true, &RemotePicture::failedChanged);
            return;
        }
        m_file = response.body;
        setImplicitSize(natural.width(), natural.height());
        invalidateProperties();
    });
}

/// At the size that it has on the screen, so that a drawing stays sharp.
void RemotePicture::render()
{
    const QSizeF pixels = mapRectToScene(boundingRect()).size() * window()->effectiveDevicePixelRatio();
    QBuffer file(&m_file);
    QImageReader reader(&file);
    // An unscaled item of 300 by 200 at a pixel ratio of 2 is decoded at 600 by 400. Each side is
    // bounded by itself: 5000 by 3000 becomes 4096 by 3000, which the node stretches back to the
    // item's rectangle.
    reader.setScaledSize(pixels.boundedTo(LARGEST).toSize());
    m_image = isLoaded() && !pixels.isEmpty() ? reader.read() : QImage();
    update();
}

QSGNode* RemotePicture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    delete old;
    if (m_image.isNull())
        return nullptr;

    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(m_image));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(m_image.rect());
    node->setRect(boundingRect());
    return node;
}

} // namespace ui
