/*
 * Keeps three things in step: the value, the control that shows it, and the text that reserves the
 * control's room. Typed text stays in the control until setValue stores it, while a dropped word
 * goes through dragDrop straight into the value. Dragging a word out runs from dragOut to empty,
 * which hands the word back before it announces the change. Value and room can be set before
 * createComponent has made the control.
 */
#include "framework/textLayout/elements/InputElement.h"

#include "framework/textLayout/components/GapField.h"
#include "framework/textLayout/util/TxlUtil.h"
#include "framework/textLayout/vo/XHTML.h"
#include "platform/css/Value.h"
#include "platform/text/TextFlow.h"

#include <QPainter>

#include <algorithm>

namespace textLayout {

namespace {

constexpr double MAX_GAP_PADDING = 200;

QImage pictureOf(const QString& text, const text::ComputedFormat& format, const QQuickItem& control)
{
    // Device pixels per item unit: at a zoom of 1.5 and a pixel ratio of 2, a control 100 wide
    // gives a picture 300 pixels wide. With the same scale set on the picture, the painter still
    // works in item units.
    const qreal scale =
        control.mapRectToScene({0, 0, 1, 1}).width() * control.window()->effectiveDevicePixelRatio();
    const QRectF area(0, 0, control.width(), control.height());
    QImage picture((area.size() * scale).toSize().expandedTo({1, 1}), QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(format.font);
    painter.setPen(format.color);
    painter.drawText(area, Qt::AlignCenter, text.trimmed());
    return picture;
}

} // namespace

InputElement::InputElement(const xml::Node& node, const css::ComputedStyle& style)
    : TextComponentElement("input"), m_type(node.hasAttribute("type") ? node.attribute("type") : TYPE_TEXT),
      m_value(node.attribute("value"))
{
    if (m_type != TYPE_TEXT && m_type != TYPE_DROPTARGET && m_type != TYPE_BUTTON)
        throw base::Error("Illegal type '" + m_type + "' for InputElement");

    id = node.attribute("id");
    if (style["gapText"].isNonZero())
        m_gapText = style["gapText"].toString();
    // Cut to whole characters: 12.7 gives 12 underscores, -5 gives none and 500 gives 200.
    const double padding = std::clamp(style["gapAfterPadding"].toNumber().value_or(0), 0.0, MAX_GAP_PADDING);
    m_gapAfterPadding.fill('_', static_cast<qsizetype>(padding));
    reserve(m_value);
}

GapField* InputElement::field() const
{
    return static_cast<GapField*>(getComponent());
}

void InputElement::createComponent(ui::Stage&)
{
    if (m_type == TYPE_BUTTON)
        throw base::Error("Button type not yet implemented");

    setComponent(new GapField(m_type == TYPE_TEXT));
    field()->setText(m_value);
    connect(field(), &GapField::focusOut, this, &InputElement::focusOut);
    connect(field(), &GapField::clicked, this, [this] { emit clicked({}); });
    base::on(field(), &GapField::pressed, this, [this](QPointF scenePosition) { dragOut(scenePosition); });
    // The drag must carry a DraggedItem, as any_cast throws for another type.
    base::on(field(), &GapField::dropped, this, [this](const std::any& data) {
        dragDrop(std::any_cast<DraggedItem>(data));
        updateFlow();
        emit focusOut();
    });
}

void InputElement::reserve(const QString& text)
{
    if (m_hideChrome && !m_value.isEmpty())
        return setText(m_value);
    // A gap text only grows: with one of 3 characters and a padding of 2, a text of 5 makes it 7
    // long, and a later text of 4 leaves it at 7.
    if (!m_gapText.isEmpty() && m_gapText.size() < text.size())
        m_gapText = text + m_gapAfterPadding;
    setText(m_gapText.isEmpty() ? text + m_gapAfterPadding : m_gapText);
}

void InputElement::setHideChrome(bool hide)
{
    m_hideChrome = hide;
    // A word shown as plain text keeps to the spacing of the text around it.
    setRoom(hide ? LINE_ROOM : CHROME_ROOM);
    reserve(m_value);
    setTextAlpha(hide ? 1 : 0);
}

void InputElement::setValue(const QString& value)
{
    m_value = value;
    if (field())
        field()->setText(value);
    // An empty value leaves the room as it was, which is why empty() calls reserve itself.
    if (!value.isEmpty())
        reserve(value);
}

QString InputElement::enteredValue() const
{
    return field() ? field()->text() : QString();
}

void InputElement::edit()
{
    if (field())
        field()->edit();
}

void InputElement::dragDrop(const DraggedItem& item)
{
    // The same word dropped again must keep its classes, since it still fills this gap.
    if (item.node != m_dropped.node)
        releaseDroppedItem();
    m_dropped = item;
    m_value = item.text;
    if (field())
        field()->setText(m_value);
    setText(m_value);
}

void InputElement::dragOut(QPointF scenePosition)
{
    if (!m_dropped.node)
        return;
    const QImage picture = pictureOf(m_value, computedFormat(), *field());
    if (const auto* drag = ui::Drag::start(*field(), scenePosition, picture, m_dropped)) {
        base::on(drag, &ui::Drag::completed, this, [this](bool isOverInitiator) {
            // The exercise may have been marked in mid-drag.
            if (!isOverInitiator && field() && field()->isEnabled())
                empty();
        });
    }
}

void InputElement::empty()
{
    // Has to run while m_dropped still names the word.
    releaseDroppedItem();
    setValue({});
    reserve({});
    emit emptied();
    updateFlow();
    emit focusOut();
}

void InputElement::releaseDroppedItem()
{
    // Taking the record out first leaves the gap empty, so a second call does nothing. An element
    // that has been destroyed meanwhile reads as null and is skipped.
    if (const DraggedItem item = std::exchange(m_dropped, {}); item.node && item.flowElement) {
        XHTML::removeClasses(item.node, {"disabled", "used"});
        TxlUtil::markFlowElementFormatChanged(*item.flowElement, true);
    }
}

void InputElement::updateFlow()
{
    if (text::TextFlow* flow = getTextFlow())
        flow->update();
}

} // namespace textLayout
