#pragma once

#include "platform/text/FlowElement.h"

#include <QImage>

#include <memory>

class QSvgRenderer;

namespace net {
class Http;
}

namespace text {

enum class Float { None, Left, Right };

/// "left" or "right"; anything else does not float.
Float parseFloat(const QString& text);

/// A picture in the text or, without a source, an empty placeholder that keeps room for something else.
class InlineGraphicElement : public FlowLeafElement {
    Q_OBJECT

public:
    explicit InlineGraphicElement(const QString& typeName = QStringLiteral("img"));
    ~InlineGraphicElement() override;

    qsizetype textLength() const final { return 1; }

    const QString& source() const { return m_source; }
    void setSource(const QString& source) { m_source = source; }
    /// Fetches the source and updates the flow when it has arrived. A failure is logged and changes nothing.
    void load(net::Http& http);

    /// An unset side follows the picture's proportions. A percentage width is of the paragraph's; a
    /// percentage height counts as unset.
    const std::optional<Length>& width() const { return m_width; }
    const std::optional<Length>& height() const { return m_height; }
    void setWidth(std::optional<Length> width) { change(m_width, width); }
    void setHeight(std::optional<Length> height) { change(m_height, height); }
    void setSize(QSizeF size);
    QSizeF sizeWithin(std::optional<double> paragraphWidth) const;

    Float floating() const { return m_floating; }
    void setFloating(Float floating) { change(m_floating, floating); }

    /// How far below its top the graphic meets the baseline of the text. Unset, it stands on the baseline.
    std::optional<double> baseline() const { return m_baseline; }
    void setBaseline(std::optional<double> baseline) { change(m_baseline, baseline); }

    void paint(QPainter& painter, const QRectF& rectangle) const;

private:
    template <class Field>
    void change(Field& field, const Field& value)
    {
        if (std::exchange(field, value) != value)
            damage();
    }
    bool decode(const QByteArray& bytes);

    QString m_source;
    std::optional<Length> m_width;
    std::optional<Length> m_height;
    std::optional<double> m_baseline;
    Float m_floating = Float::None;
    QImage m_image;
    std::unique_ptr<QSvgRenderer> m_drawing;
};

} // namespace text
