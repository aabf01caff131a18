/*
 * Fetches, decodes, measures and paints a picture that stands in a line of text or floats beside
 * it. load hands the response to decode, which keeps an SVG as a drawing and other formats as an
 * image; sizeWithin and paint use the drawing when there is one. Before anything has arrived the
 * natural size is empty, so only declared sides take up room and paint draws nothing.
 */
#include "platform/text/InlineGraphicElement.h"

#include "platform/base/Logger.h"
#include "platform/net/Http.h"
#include "platform/text/TextFlow.h"

#include <QPainter>
#include <QSvgRenderer>

namespace text {

namespace {

const auto logger = base::Logger::of<InlineGraphicElement>();

} // namespace

Float parseFloat(const QString& text)
{
    const QString side = text.toLower();
    return side == u"left" ? Float::Left : side == u"right" ? Float::Right : Float::None;
}

InlineGraphicElement::InlineGraphicElement(const QString& typeName) : FlowLeafElement(typeName) {}

// Defined here because the header only declares QSvgRenderer, and the unique_ptr needs the whole
// type to delete it.
InlineGraphicElement::~InlineGraphicElement() = default;

void InlineGraphicElement::load(net::Http& http)
{
    if (m_source.isEmpty())
        return;
    http.get(QUrl(m_source), this, [this](const net::Response& response) {
        if (!response.ok() || !decode(response.body)) {
            logger.error("Unable to load the picture {0}: {1}", m_source,
                         response.ok() ? "unknown format" : response.error);
            return;
        }
        // The natural size is known only now and can decide a side that was left unset, so the
        // element is damaged before the flow updates.
        damage();
        if (TextFlow* flow = getTextFlow())
            flow->update();
    });
}

bool InlineGraphicElement::decode(const QByteArray& bytes)
{
    // The tag is searched for rather than expected at the start, since an XML declaration or
    // comments may precede it.
    if (!bytes.left(1024).contains("<svg"))
        return m_image.loadFromData(bytes);

    m_drawing = std::make_unique<QSvgRenderer>(bytes);
    // The other methods test only the pointer, so a renderer that cannot draw must not stay in it.
    if (!m_drawing->isValid())
        m_drawing.reset();
    return m_drawing != nullptr;
}

void InlineGraphicElement::setSize(QSizeF size)
{
    setWidth(Length{size.width()});
    setHeight(Length{size.height()});
}

QSizeF InlineGraphicElement::sizeWithin(std::optional<double> paragraphWidth) const
{
    // Without a paragraph width a percentage has nothing to refer to and counts as unset.
    const bool hasWidth = m_width && (paragraphWidth || !m_width->isPercentage);
    const bool hasHeight = m_height && !m_height->isPercentage;
    const QSizeF natural = m_drawing ? m_drawing->defaultSize() : m_image.size();

    QSizeF size(hasWidth ? m_width->of(paragraphWidth.value_or(0)) : natural.width(),
                hasHeight ? m_height->value : natural.height());
    // A picture of 200 by 100 with a width of 50% in a paragraph of 300 becomes 150 by 75. The
    // check for an empty natural size also prevents a division by zero.
    if (!natural.isEmpty() && hasWidth && !hasHeight)
        size.setHeight(size.width() * natural.height() / natural.width());
    else if (!natural.isEmpty() && hasHeight && !hasWidth)
        size.setWidth(size.height() * natural.width() / natural.height());
    // Length::parse lets negative numbers pass, and keeping the proportions can push the other
    // side beyond the limit.
    return size.expandedTo({0, 0}).boundedTo({MAX_LENGTH, MAX_LENGTH});
}

void InlineGraphicElement::paint(QPainter& painter, const QRectF& rectangle) const
{
    if (rectangle.isEmpty())
        return;
    if (m_drawing) {
        // Qt does not cut off what a drawing has outside its view box.
        painter.save();
        painter.setClipRect(rectangle);
        m_drawing->render(&painter, rectangle);
        painter.restore();
    } else if (!m_image.isNull()) {
        painter.drawImage(rectangle, m_image);
    }
}

} // namespace text
