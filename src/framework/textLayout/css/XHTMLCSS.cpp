/*
 * Defines how the box properties, `display` and `tab-stops` are read. Small checking functions
 * return the accepted value, or an unset one to refuse it. The shorthands are built from these
 * checks and spread their result over the longhand properties of each side. The context registers
 * them all when it is constructed, and `XHTMLCSS` hands it to the style sheet before parsing.
 */
#include "framework/textLayout/css/XHTMLCSS.h"

#include "framework/textLayout/elements/FloatableTextFlow.h"

#include <algorithm>

namespace textLayout {

namespace {

using css::Value;
using Flow = FloatableTextFlow;

// Gives the matching keyword, or an unset value when none matches, which callers test as false.
Value oneOf(const Value& value, std::initializer_list<const char*> keywords)
{
    const auto found = std::find_if(keywords.begin(), keywords.end(),
                                    [&](const char* word) { return value.isKeyword(word); });
    return found == keywords.end() ? Value() : Value::keyword(*found);
}

Value color(const Value& value)
{
    return value.toColor().isValid() ? value : Value();
}

Value padding(const Value& value)
{
    // Anything that is neither a number nor a percentage counts as -1, and so is refused along
    // with negative values.
    return value.toNumber().value_or(value.toPercentage().value_or(-1)) >= 0 ? value : Value();
}

// Unlike padding, a margin may be negative or `auto`.
Value margin(const Value& value)
{
    return value.toNumber() || value.toPercentage() ? value : oneOf(value, {"auto"});
}

Value display(const Value& value)
{
    return oneOf(value, {Flow::DISPLAY_INLINE, Flow::DISPLAY_INLINE_BLOCK, Flow::DISPLAY_BLOCK,
                         Flow::DISPLAY_TABLE_ROW, Flow::DISPLAY_TABLE_CELL});
}

Value borderStyle(const Value& value)
{
    return oneOf(value, {"none", "hidden", "dotted", "dashed", "solid", "double", "groove", "ridge", "inset",
                         "outset"});
}

Value borderWidth(const Value& value)
{
    // Keywords become numbers here, so that later code reads widths only as pixels: `medium` is
    // stored as 3.
    for (const auto& [keyword, pixels] : {std::pair("thin", 1), {"medium", 3}, {"thick", 5}}) {
        if (value.isKeyword(keyword))
            return Value::number(pixels);
    }
    return value.toNumber().value_or(-1) >= 0 ? value : Value();
}

/// A width, a style and a colour, in any order and each at most once.
std::vector<Value> parseBorder(css::Tokens tokens)
{
    const auto values = Value::parseAll(tokens);
    if (!values || values->empty())
        return {};

    // Each slot is filled once. In "1px 2px" the second width finds its slot taken, is neither a
    // style nor a colour, and makes the whole value invalid.
    Value width, style, lineColor;
    for (const Value& value : *values) {
        if (!width && borderWidth(value))
            width = borderWidth(value);
        else if (!style && borderStyle(value))
            style = borderStyle(value);
        else if (!lineColor && color(value))
            lineColor = value;
        else
            return {};
    }
    // "border: none" must not leave a width behind, which would make the element a box.
    const bool isDrawn = style && !style.isKeyword("none");
    // The order is width, style, colour. "solid red" has no width and yields 3, `solid` and red;
    // "none" yields 0, `none` and black.
    return {width     ? width
            : isDrawn ? borderWidth(Value::keyword("medium"))
                      : Value::number(0),
            style ? style : Value::keyword("none"), lineColor ? lineColor : Value::keyword("black")};
}

// The longhands must be listed in the order in which `parseBorder` returns its values, side by
// side, because the two lists correspond by position.
css::PropertyDefinition borderShorthand(const QStringList& sides)
{
    QStringList longhands;
    for (const QString& side : sides) {
        const QString prefix = css::camelCase(QString("border-" + side));
        longhands << prefix + "Width" << prefix + "Style" << prefix + "Color";
    }
    // The number of sides is captured by value, as the function outlives `sides`. For four sides
    // the three values are repeated to make twelve; an invalid border gives an empty list.
    const auto parse = [count = sides.size()](css::Tokens tokens) {
        const std::vector<Value> side = parseBorder(tokens);
        std::vector<Value> values;
        for (qsizetype i = 0; i < count; ++i)
            values.insert(values.end(), side.begin(), side.end());
        return values;
    };
    return {longhands, parse};
}

/// "s100, c200": a comma-separated list with one token to a stop.
std::vector<Value> parseTabStops(css::Tokens tokens)
{
    std::vector<Value> stops;
    for (const css::Tokens stop : css::split(tokens, ',')) {
        const auto values = Value::parseAll(stop);
        // "s100 c200" without a comma is one stop of two tokens, and invalidates the whole list.
        if (!values || values->size() != 1)
            return {};
        stops.push_back(values->front());
    }
    // The stops are wrapped in a single list value, because the property has just one longhand.
    return {Value::list(stops)};
}

} // namespace

// The camel-case name, `tabStops`, is the one that `CSSApplicator` looks for.
TabManager::TabManager(const QString& name) : PropertyDefinition{{css::camelCase(name)}, parseTabStops} {}

XHTMLCSSContext::XHTMLCSSContext(const QString& medium) : Context(medium)
{
    QStringList sides;
    for (const QString side : css::SIDES) {
        define("border-" + side, borderShorthand({side}));
        // Collects the sides while defining the shorthand of each, so that `border` can then cover
        // them all.
        sides << side;
    }
    define("border", borderShorthand(sides));
    defineSides("border-color", "border-%1-color", color);
    defineSides("border-style", "border-%1-style", borderStyle);
    defineSides("border-width", "border-%1-width", borderWidth);
    defineSides("padding", "padding-%1", padding);
    defineSides("margin", "margin-%1", margin);
    defineSingle("background-color", color);
    defineSingle("display", display);
    define("tab-stops", TabManager("tab-stops"));
}

} // namespace textLayout
