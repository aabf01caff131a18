/*
 * Reads the computed CSS of a node into a `Box` and decides whether that node needs a flow of its
 * own. Values that cannot be used become zero or unset, so code working with a `Box` need not look
 * at CSS again. The box is a snapshot and does not follow later style changes.
 */
#include "framework/textLayout/elements/FloatableTextFlow.h"

#include "platform/css/Value.h"
#include "platform/text/InlineGraphicElement.h"

#include <algorithm>
#include <cmath>

namespace textLayout {

namespace {

using Flow = FloatableTextFlow;

// Must keep the order of `Box::borders`, which is filled by the same index.
constexpr const char* SIDES[] = {"Top", "Right", "Bottom", "Left"};

double pixels(const css::Value& value)
{
    // What is not a number, such as `auto` or a percentage, counts as 0.
    return std::clamp(value.toNumber().value_or(0), -text::MAX_LENGTH, text::MAX_LENGTH);
}

std::optional<text::Length> size(const css::Value& value)
{
    // 33.3% becomes 33%. A length of zero or less is left unset, so that side follows the content.
    if (const auto percentage = value.toPercentage())
        return text::Length{std::trunc(*percentage), true};
    return pixels(value) > 0 ? std::optional(text::Length{pixels(value)}) : std::nullopt;
}

QMarginsF sides(const css::ComputedStyle& style, const QString& property)
{
    const auto side = [&](const char* name) { return pixels(style[QString(property + name)]); };
    // `QMarginsF` takes left, top, right, bottom, not the CSS order.
    return {side("Left"), side("Top"), side("Right"), side("Bottom")};
}

} // namespace

Box Box::fromStyle(const css::ComputedStyle& style)
{
    Box box{.width = size(style["width"]),
            .height = size(style["height"]),
            .margin = sides(style, "margin"),
            .padding = sides(style, "padding"),
            .borderRadius = pixels(style["borderRadius"])};
    if (style["display"].isKeyword(Flow::DISPLAY_TABLE_ROW))
        box.display = Display::TableRow;
    if (style["display"].isKeyword(Flow::DISPLAY_TABLE_CELL))
        box.display = Display::TableCell;
    // Without relative positioning, `left` and `top` are ignored and the offset stays zero.
    if (style["position"].isKeyword(Flow::POSITION_RELATIVE))
        box.offset = {pixels(style["left"]), pixels(style["top"])};

    for (size_t i = 0; i < box.borders.size(); ++i) {
        const auto of = [&](const char* part) { return style[QString(QString("border") + SIDES[i] + part)]; };
        box.borders[i].width = pixels(of("Width"));
        box.borders[i].hasStyle = of("Style") && !of("Style").isKeyword(Flow::BORDER_STYLE_NONE);
        // With no colour given, the border keeps its default black.
        if (of("Color"))
            box.borders[i].color = of("Color").toColor();
    }
    return box;
}

bool Box::isSeperateFlow(const css::ComputedStyle& style)
{
    // A height makes a node a box, but a width alone does not. Borders are judged by width here,
    // whether or not they have a style.
    for (const char* name :
         {"borderTopWidth", "borderRightWidth", "borderBottomWidth", "borderLeftWidth", "height"}) {
        if (style[name].isNonZero())
            return true;
    }
    // Any `display` other than `inline` also counts; an unset one does not.
    return text::parseFloat(style["float"].toString()) != text::Float::None ||
           style["position"].isKeyword(Flow::POSITION_RELATIVE) || style["backgroundColor"] ||
           (style["display"] && !style["display"].isKeyword(Flow::DISPLAY_INLINE)) ||
           style["overflow"].isKeyword(Flow::OVERFLOW_HIDDEN);
}

const char* Box::sizeType(const std::optional<text::Length>& side)
{
    if (!side)
        return Flow::SIZE_DYNAMIC;
    return side->isPercentage ? Flow::SIZE_PERCENTAGE : Flow::SIZE_FIXED;
}

QMarginsF Box::borderWidths() const
{
    // Reorders the sides for `QMarginsF`: widths of 1, 2, 3 and 4 from the top clockwise become 4,
    // 1, 2, 3.
    return {borders[3].width, borders[0].width, borders[1].width, borders[2].width};
}

bool Box::hasBorder() const
{
    return std::any_of(borders.begin(), borders.end(), std::mem_fn(&Border::isDrawn));
}

bool Box::hasAllBorders() const
{
    return std::all_of(borders.begin(), borders.end(), std::mem_fn(&Border::isDrawn));
}

} // namespace textLayout
