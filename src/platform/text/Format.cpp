/*
 * Turns the name and value strings that an element declares into the format it is shown in.
 * ComputedFormat::derive copies the parent's format, resets what is not inherited, and looks each
 * declared name up in one table of setters, which write into the copy. For an inherited field a
 * setter therefore still finds the parent's value, which it can scale or leave alone. isFormatName
 * asks the same table, so an entry there is what makes a name count as a format.
 */
#include "platform/text/Format.h"

#include "platform/base/Numbers.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace text {

namespace {

constexpr double MAX_FONT_SIZE = 720;
constexpr int MAX_COLUMNS = 8;

using Setter = void (*)(ComputedFormat&, const QString&);

bool is(const QString& value, QStringView keyword)
{
    return value.compare(keyword, Qt::CaseInsensitive) == 0;
}

// A percentage gives nothing, because the callers have no whole to relate it to: "12px" is 12,
// "50%" is empty.
std::optional<double> pixels(QStringView value)
{
    const std::optional<Length> length = Length::parse(value);
    return length && !length->isPercentage ? std::optional(length->value) : std::nullopt;
}

template <double ComputedFormat::*field>
void setPixels(ComputedFormat& format, const QString& value)
{
    // What cannot be read leaves the field as it is, so "50%" for textAlpha keeps the parent's.
    // Negative numbers pass.
    format.*field = pixels(value).value_or(format.*field);
}

// Unlike in setPixels, an unreadable value gives 0 here, and so does a negative one such as "-4".
template <void (QMarginsF::*set)(qreal) noexcept>
void setPadding(ComputedFormat& format, const QString& value)
{
    (format.padding.*set)(std::max(0.0, pixels(value).value_or(0)));
}

template <QColor ComputedFormat::*field>
void setColor(ComputedFormat& format, const QString& value)
{
    // An invalid colour stands for none in some of these fields, so text that names no colour must
    // not replace an inherited one.
    if (const QColor color = QColor::fromString(value); color.isValid())
        format.*field = color;
}

void setFontFamily(ComputedFormat& format, const QString& value)
{
    // The application's own families stay behind it, for a family or a script that the device lacks.
    const bool isMonospace = is(value, u"monospace");
    format.font.setFamilies(QStringList(value) + (isMonospace ? QStringList() : QFont().families()));
    // Set in both cases, since the font is inherited and a child of monospace text would otherwise
    // keep that hint.
    format.font.setStyleHint(isMonospace ? QFont::Monospace : QFont::AnyStyle);
}

void setFontSize(ComputedFormat& format, const QString& value)
{
    if (const std::optional<Length> size = Length::parse(value)) {
        // The size is still the parent's here: "120%" in a parent of 16 gives 19.2, and once more
        // inside that 23.04. The fraction stays in fontSize and only the font gets whole pixels,
        // so nested percentages do not add up rounding errors. QFont needs a pixel size above
        // zero, hence the lower bound.
        format.fontSize = std::clamp(size->of(format.fontSize), 1.0, MAX_FONT_SIZE);
        format.font.setPixelSize(base::roundToInt(format.fontSize));
    }
}

void setFontWeight(ComputedFormat& format, const QString& value)
{
    // A word reads as 0, which is below QFont::Thin, and so falls to the keywords. Any other word,
    // such as "normal", ends an inherited bold.
    if (const int weight = value.toInt(); weight >= QFont::Thin && weight <= QFont::Black)
        format.font.setWeight(static_cast<QFont::Weight>(weight));
    else
        format.font.setBold(is(value, u"bold") || is(value, u"bolder"));
}

void setFontStyle(ComputedFormat& format, const QString& value)
{
    format.font.setItalic(is(value, u"italic") || is(value, u"oblique"));
}

void setTextDecoration(ComputedFormat& format, const QString& value)
{
    // Both flags are written every time, so "none" ends an inherited decoration, and "underline"
    // within struck-out text leaves only the underline.
    format.font.setUnderline(is(value, u"underline"));
    format.font.setStrikeOut(is(value, u"line-through"));
}

void setLineHeight(ComputedFormat& format, const QString& value)
{
    // A percentage is stored and not worked out here, so a child with a larger font inherits the
    // proportion rather than a height in pixels.
    if (const std::optional<Length> height = Length::parse(value); height && height->value >= 0)
        format.lineHeight = *height;
    else if (is(value, u"normal"))
        format.lineHeight = ComputedFormat().lineHeight;
}

void setTextAlign(ComputedFormat& format, const QString& value)
{
    if (is(value, u"center"))
        format.textAlign = Qt::AlignHCenter;
    else if (is(value, u"justify"))
        format.textAlign = Qt::AlignJustify;
    else
        format.textAlign = is(value, u"right") || is(value, u"end") ? Qt::AlignRight : Qt::AlignLeft;
}

/// "s100 c200 e300": the text after a tab starts, is centred or ends at the position. "100" is "s100".
void setTabStops(ComputedFormat& format, const QString& value)
{
    format.tabStops.clear();
    // Skipping empty parts guarantees that stop[0] exists, even after doubled blanks.
    for (const QString& stop : value.toLower().split(' ', Qt::SkipEmptyParts)) {
        const auto type = stop[0] == 'c'   ? QTextOption::CenterTab
                          : stop[0] == 'e' ? QTextOption::RightTab
                                           : QTextOption::LeftTab;
        // isLetter() counts as 1 or 0, so "c200" is read from its second character and "200" from
        // its first. A percentage is dropped.
        if (const auto position = pixels(QStringView(stop).sliced(stop[0].isLetter())))
            format.tabStops.append({*position, type});
    }
    std::sort(format.tabStops.begin(), format.tabStops.end(),
              [](const auto& a, const auto& b) { return a.position < b.position; });
}

void setListStyleType(ComputedFormat& format, const QString& value)
{
    using enum ComputedFormat::ListStyle;
    format.listStyleType = is(value, u"decimal") ? Decimal : is(value, u"none") ? None : Disc;
}

void setColumnCount(ComputedFormat& format, const QString& value)
{
    // Unreadable text reads as 0 and becomes one column; "12" becomes 8.
    format.columnCount = std::clamp(value.toInt(), 1, MAX_COLUMNS);
}

// Built on first use and shared from then on. Names must match in case, unlike the keywords within
// values.
const QHash<QString, Setter>& setters()
{
    static const QHash<QString, Setter> table{
        {"color", setColor<&ComputedFormat::color>},
        {"backgroundColor", setColor<&ComputedFormat::backgroundColor>},
        {"outlineColor", setColor<&ComputedFormat::outlineColor>},
        {"borderRadius", setPixels<&ComputedFormat::borderRadius>},
        {"textAlpha", setPixels<&ComputedFormat::textAlpha>},
        {"fontFamily", setFontFamily},
        {"fontSize", setFontSize},
        {"fontWeight", setFontWeight},
        {"fontStyle", setFontStyle},
        {"textDecoration", setTextDecoration},
        {"lineHeight", setLineHeight},
        {"textAlign", setTextAlign},
        {"textIndent", setPixels<&ComputedFormat::textIndent>},
        {"tabStops", setTabStops},
        {"paragraphSpaceBefore", setPixels<&ComputedFormat::paragraphSpaceBefore>},
        {"paragraphSpaceAfter", setPixels<&ComputedFormat::paragraphSpaceAfter>},
        {"listStyleType", setListStyleType},
        {"paddingLeft", setPadding<&QMarginsF::setLeft>},
        {"paddingTop", setPadding<&QMarginsF::setTop>},
        {"paddingRight", setPadding<&QMarginsF::setRight>},
        {"paddingBottom", setPadding<&QMarginsF::setBottom>},
        {"columnCount", setColumnCount},
        {"columnGap", setPixels<&ComputedFormat::columnGap>},
    };
    return table;
}

} // namespace

std::optional<Length> Length::parse(QStringView text)
{
    const bool isPercentage = text.endsWith('%');
    text.chop(isPercentage ? 1 : text.endsWith(u"px") ? 2 : 0);
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return {};
    return Length{std::clamp(value, -MAX_LENGTH, MAX_LENGTH), isPercentage};
}

double Length::of(double whole) const
{
    // Bounded again, because a percentage can exceed the limit although its number does not:
    // 100000% of 720 would be 720000.
    return std::clamp(isPercentage ? whole * value / 100 : value, -MAX_LENGTH, MAX_LENGTH);
}

QString Length::toString() const
{
    return base::numberToString(value) + (isPercentage ? "%" : "");
}

bool isFormatName(const QString& name)
{
    return setters().contains(name);
}

ComputedFormat::ComputedFormat()
{
    font.setPixelSize(base::roundToInt(fontSize));
    // Unhinted text has the same line breaks at every scale of the screen.
    font.setHintingPreference(QFont::PreferNoHinting);
}

ComputedFormat ComputedFormat::derive(const Format& declared) const
{
    ComputedFormat child = *this;
    child.padding = {};
    child.outlineColor = QColor();
    child.borderRadius = 0;
    child.columnCount = 1;
    // The map yields names in sorted order, not in that of the markup, so no setter may depend on
    // another having run before it.
    for (const auto& [name, value] : declared.asKeyValueRange()) {
        if (const Setter set = setters().value(name))
            set(child, value);
    }
    return child;
}

QColor ComputedFormat::ink() const
{
    QColor ink = color;
    // setPixels sets no bounds, so textAlpha is clamped here. It multiplies the colour's own
    // alpha: 0.5 on a half transparent colour gives 0.25.
    ink.setAlphaF(color.alphaF() * static_cast<float>(std::clamp(textAlpha, 0.0, 1.0)));
    return ink;
}

} // namespace text
