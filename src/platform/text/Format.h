#pragma once

#include <QColor>
#include <QFont>
#include <QMap>
#include <QMarginsF>
#include <QTextOption>

#include <optional>

namespace text {

/// No length is taken to be larger, which keeps absurd content within the range of Qt's text metrics.
inline constexpr double MAX_LENGTH = 100000;

/// Pixels, or a percentage of something.
struct Length {
    double value = 0;
    bool isPercentage = false;

    /// "12", "12px" or "120%".
    static std::optional<Length> parse(QStringView text);

    double of(double whole) const;
    QString toString() const;
    bool operator==(const Length&) const = default;
};

/// What an element declares, by camel-case name and as markup writes it: {"fontSize", "120%"}. The names are
/// those of the table in Format.cpp; other names and unreadable values have no effect.
using Format = QMap<QString, QString>;

bool isFormatName(const QString& name);

/// The format in which an element is shown, after inheritance.
struct ComputedFormat {
    enum class ListStyle { Disc, Decimal, None };

    /// The application's font at 16 pixels, in black.
    ComputedFormat();

    /// The format of a child that declares `declared`. Everything but padding, outline, corners and columns
    /// is inherited.
    ComputedFormat derive(const Format& declared) const;

    QString fontFamily() const { return font.families().value(0); }
    /// The colour with `textAlpha` applied.
    QColor ink() const;

    /// Carries the family, weight, style, decoration and the size in whole pixels.
    QFont font;
    double fontSize = 16;
    QColor color = Qt::black;
    double textAlpha = 1;
    /// Invalid for none.
    QColor backgroundColor;
    /// A percentage is of the font size.
    Length lineHeight{120, true};

    Qt::Alignment textAlign = Qt::AlignLeft;
    double textIndent = 0;
    QList<QTextOption::Tab> tabStops;
    double paragraphSpaceBefore = 0;
    double paragraphSpaceAfter = 0;
    ListStyle listStyleType = ListStyle::Disc;

    /// Of a span, with its background: a shape around its text that shows it can be tapped. Invalid for none.
    QColor outlineColor;
    double borderRadius = 0;

    /// Of a span, room around its text within its shape.
    QMarginsF padding;
    int columnCount = 1;
    double columnGap = 28;
};

} // namespace text
