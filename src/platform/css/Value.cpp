/*
 * Turns tokens into typed values and keeps the values of one element's properties. Parsing takes a
 * declaration's tokens from the front, sends functions to the colour reader and single tokens to a
 * conversion by type, and gives up on the whole list as soon as one item fails. A value without a
 * kind stands both for that failure and for an undeclared property. The number and the text of a
 * value mean different things for different kinds, so they are read through the conversions.
 */
#include "platform/css/Value.h"

#include "platform/base/Numbers.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace css {

namespace {

using Type = Token::Type;
using namespace Qt::StringLiterals;

std::optional<double> pixelsPer(const QString& unit)
{
    // Matched without regard to case: "2PC" gives 32 pixels. A unit that is not listed yields
    // none, and the caller then keeps the token as a keyword.
    static constexpr std::pair<const char16_t*, double> UNITS[] = {
        {u"px", 1},  {u"em", 1},          {u"ex", 1},          {u"pt", 1.33333333},
        {u"pc", 16}, {u"in", 90.7142857}, {u"cm", 35.7142857}, {u"mm", 3.57142857}};
    for (const auto& [name, factor] : UNITS) {
        if (unit.compare(QStringView(name), Qt::CaseInsensitive) == 0)
            return factor;
    }
    return {};
}

/// rgb(), rgba(), hsl() and hsla(); invalid for anything else.
QColor colorFunction(const QString& name, Tokens arguments)
{
    const bool isRgb = name == u"rgb" || name == u"rgba";
    const std::vector<Tokens> pieces = split(arguments, ',');
    // The length of the name doubles as the number of arguments: "rgb" and "hsl" need three,
    // "rgba" and "hsla" four. This also keeps the index into `parts` below 4.
    if ((!isRgb && name != u"hsl" && name != u"hsla") || std::ssize(pieces) != name.size())
        return {};

    float parts[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].size() != 1)
            return {};
        const Token& token = pieces[i][0];
        if (token.type != Type::Number && token.type != Type::Percentage)
            return {};

        // Brings a part to the range 0 to 1. Percentages are divided by 100, and a plain alpha
        // stays as it is. A hue in degrees wraps around: -90 gives -0.25 - (-1) = 0.75, the same
        // as 270.
        double share = token.number;
        if (token.type == Type::Percentage)
            share /= 100;
        else if (i < 3)
            share = isRgb ? share / 255 : share / 360 - std::floor(share / 360);
        // Clamps instead of refusing: 300 in rgb() counts as 255, and a negative part as 0.
        parts[i] = share > 0 ? static_cast<float>(std::min(share, 1.0)) : 0;
    }
    return isRgb ? QColor::fromRgbF(parts[0], parts[1], parts[2], parts[3])
                 : QColor::fromHslF(parts[0], parts[1], parts[2], parts[3]);
}

} // namespace

Value Value::number(double pixels)
{
    return {Kind::Number, pixels, {}};
}

Value Value::keyword(const QString& text)
{
    return {Kind::Keyword, 0, text};
}

Value Value::list(const std::vector<Value>& items)
{
    QStringList texts;
    for (const Value& item : items)
        texts << item.toString();
    // The items survive just as text, so their kinds are lost and a list converts to neither
    // number nor colour.
    return {Kind::List, 0, texts.join(',')};
}

Value Value::color(const QColor& color)
{
    // The 32 ARGB bits fit into a double exactly, so toColor() gets them back unchanged.
    return color.isValid() ? Value(Kind::Color, color.rgba(), {}) : Value();
}

Value Value::fromToken(const Token& token)
{
    switch (token.type) {
    case Type::Number:
        return number(token.number);
    case Type::Percentage:
        return {Kind::Percentage, token.number, {}};
    case Type::Dimension:
        if (const auto factor = pixelsPer(token.text))
            return number(token.number * *factor);
        return keyword(toText(Tokens(&token, 1)));
    case Type::Identifier:
    case Type::Url:
        return keyword(token.text);
    case Type::String:
        return {Kind::String, 0, token.text};
    case Type::Hash:
        // QColor would also read other lengths, such as eight digits with alpha first; those are
        // refused here.
        if (token.text.size() == 3 || token.text.size() == 6)
            return color(QColor::fromString(QString('#' + token.text)));
        return {};
    default:
        // Any delimiter ends up here, so "12px/2" makes parseAll() return none.
        return {};
    }
}

std::optional<std::vector<Value>> Value::parseAll(Tokens tokens)
{
    std::vector<Value> values;
    // Empty input gives an empty list, which is not the same as none.
    while (!(tokens = trimmed(tokens)).empty()) {
        const Token& first = tokens.front();
        tokens = tokens.subspan(1);
        if (first.type == Type::Function) {
            const size_t end = findOutsideBrackets(tokens, ")"_L1);
            values.push_back(color(colorFunction(first.text.toLower(), tokens.first(end))));
            // Steps over the closing parenthesis; when the text ended before it, `end` is already
            // the size and must not be exceeded.
            tokens = tokens.subspan(std::min(end + 1, tokens.size()));
        } else {
            values.push_back(fromToken(first));
        }
        if (!values.back() || !std::isfinite(values.back().m_number))
            return {};
    }
    return values;
}

bool Value::isNonZero() const
{
    // "0%" and a fully transparent colour count as non-zero, whereas "0px" does not.
    return m_kind == Kind::Color || m_kind == Kind::Percentage || m_number != 0 || !m_text.isEmpty();
}

bool Value::isKeyword(QAnyStringView keyword) const
{
    return m_kind == Kind::Keyword && QAnyStringView::compare(m_text, keyword, Qt::CaseInsensitive) == 0;
}

std::optional<double> Value::toNumber() const
{
    return m_kind == Kind::Number ? std::optional(m_number) : std::nullopt;
}

std::optional<double> Value::toPercentage() const
{
    return m_kind == Kind::Percentage ? std::optional(m_number) : std::nullopt;
}

QColor Value::toColor() const
{
    if (m_kind == Kind::Color)
        return QColor::fromRgba(static_cast<QRgb>(m_number));
    return m_kind == Kind::Keyword ? QColor::fromString(m_text) : QColor();
}

QString Value::toString() const
{
    switch (m_kind) {
    case Kind::Number:
        return base::numberToString(m_number);
    case Kind::Percentage:
        return base::numberToString(m_number) + '%';
    case Kind::Color:
        // Opaque colours give "#rrggbb"; others put alpha first, so black with alpha 128 gives
        // "#80000000".
        return toColor().name(toColor().alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
    default:
        return m_text;
    }
}

const Value& ComputedStyle::operator[](QAnyStringView camelCaseName) const
{
    // Static, so that a reference to it can be returned for a missing name.
    static const Value undeclared;
    for (const Property& property : m_properties) {
        if (property.name == camelCaseName)
            return property.value;
    }
    return undeclared;
}

void ComputedStyle::set(const Property& property)
{
    // Removing first keeps names unique and moves a property that is set again to the end. Setting
    // a null value just removes the property.
    std::erase_if(m_properties, [&](const Property& old) { return old.name == property.name; });
    if (property.value)
        m_properties.push_back(property);
}

} // namespace css
