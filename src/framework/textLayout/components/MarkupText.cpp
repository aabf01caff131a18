/*
 * Builds a text flow from the markup and the format properties, and lays it out at the item's
 * width. A change of text or format rebuilds the whole flow, while a change of width only composes
 * the present one again. Both paths end in `updateFlow`, which derives the implicit size from the
 * composed content.
 */
#include "framework/textLayout/components/MarkupText.h"

#include "platform/base/Connect.h"
#include "platform/device/Device.h"
#include "platform/text/MarkupImporter.h"
#include "platform/ui/Stage.h"

#include <cmath>

namespace textLayout {

MarkupText::MarkupText()
{
    // Until the item is complete, `import` returns at once, so the properties that QML sets at
    // creation lead to one import, from `componentComplete`.
    for (const auto changed :
         {&MarkupText::textChanged, &MarkupText::fontSizeChanged, &MarkupText::formatChanged})
        base::on(this, changed, this, [this] { import(); });
    base::on(this, &MarkupText::linkActivated, this, [this](const QString& href, const QString& target) {
        if (const ui::Stage* stage = ui::Stage::of(*this))
            stage->device().urlOpener->open(href, target);
    });
}

void MarkupText::componentComplete()
{
    FlowItem::componentComplete();
    base::guarded([this] { import(); });
}

void MarkupText::import()
{
    if (!isComponentComplete())
        return;

    using text::MarkupImporter;
    auto flow = m_isPlain ? MarkupImporter::importPlainText(m_text) : MarkupImporter::importMarkup(m_text);
    flow->setStyle("columnCount", QString::number(m_columnCount));
    text::Format format{{"color", m_color.name(QColor::HexArgb)},
                        {"fontSize", QString::number(m_fontSize)},
                        {"lineHeight", m_lineHeight > 0 ? QString::number(m_lineHeight) : "normal"},
                        {"paragraphSpaceAfter", QString::number(m_paragraphSpacing)},
                        {"textAlign", m_textAlign}};
    if (!m_fontFamily.isEmpty())
        format["fontFamily"] = m_fontFamily;
    flow->setHostFormat(format);

    for (text::LinkElement* link : flow->getElementsByClass<text::LinkElement>()) {
        // Links would otherwise inherit the text's colour from the host format, so theirs is set
        // on the link itself, unless it already has one.
        if (!link->hasStyle("color"))
            link->setStyle("color", m_linkColor.name());
        if (!link->hasStyle("textDecoration"))
            link->setStyle("textDecoration", "underline");
    }

    setTextFlow(std::move(flow));
    updateFlow();
    emit plainTextChanged();
}

void MarkupText::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    FlowItem::geometryChange(newGeometry, oldGeometry);
    // `updateFlow` changes the implicit size and so can lead back here; a new height alone must
    // not compose again.
    if (textFlow() && widthValid() && newGeometry.width() != oldGeometry.width())
        base::guarded([this] { updateFlow(); });
}

void MarkupText::updateFlow()
{
    const bool wraps = widthValid() && width() > 0;
    textFlow()->compose(wraps ? std::optional(width()) : std::nullopt);
    repaint();
    // Rounded up so that the item is never smaller than its text: content of 120.3 by 18.5 gives
    // 121 by 19.
    if (!widthValid())
        setImplicitWidth(std::ceil(textFlow()->composer().contentSize().width()));
    setImplicitHeight(std::ceil(textFlow()->composer().contentSize().height()));
}

QString MarkupText::plainText() const
{
    if (!textFlow())
        return {};
    QStringList lines;
    for (text::ParagraphElement* paragraph : textFlow()->getElementsByClass<text::ParagraphElement>()) {
        // Added before the spans are read, so that an empty paragraph still yields its empty line.
        lines << QString();
        for (const text::SpanElement* span : paragraph->getElementsByClass<text::SpanElement>())
            lines.last() += span->text();
    }
    return lines.join('\n').replace(QChar::LineSeparator, '\n');
}

} // namespace textLayout
