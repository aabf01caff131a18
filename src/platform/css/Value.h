#pragma once

#include "platform/css/Tokenizer.h"

#include <QColor>

#include <optional>

namespace css {

/// The value of a property. Lengths are numbers of pixels; em and ex count as pixels too.
class Value {
public:
    enum class Kind { None, Number, Percentage, Keyword, String, Color, List };

    Value() = default;

    static Value number(double pixels);
    static Value keyword(const QString& text);
    static Value list(const std::vector<Value>& items);
    /// The blank-separated values of `tokens`; none when one of them cannot be read.
    static std::optional<std::vector<Value>> parseAll(Tokens tokens);

    Kind kind() const { return m_kind; }
    /// False for a property that nothing declares.
    explicit operator bool() const { return m_kind != Kind::None; }
    /// Declared, and neither 0 nor an empty string.
    bool isNonZero() const;
    bool isKeyword(QAnyStringView keyword) const;

    /// Of a number; none for every other kind.
    std::optional<double> toNumber() const;
    std::optional<double> toPercentage() const;
    /// Of a colour in any notation, "transparent" and the names included; invalid for anything else.
    QColor toColor() const;
    /// "12", "120%", "#3a00ff", "s100,c200", a keyword as written, or a string without its quotes.
    QString toString() const;

private:
    Value(Kind kind, double number, const QString& text) : m_kind(kind), m_number(number), m_text(text) {}

    static Value color(const QColor& color);
    static Value fromToken(const Token& token);

    Kind m_kind = Kind::None;
    /// Of a colour, its ARGB bits.
    double m_number = 0;
    QString m_text;
};

/// A property by its camel-case name: "fontSize".
struct Property {
    QString name;
    Value value;
};

/// The properties that the rules matching one element declare. Nothing is inherited unless asked for.
class ComputedStyle {
public:
    /// A null value when the property is not declared.
    const Value& operator[](QAnyStringView camelCaseName) const;
    void set(const Property& property);
    const std::vector<Property>& properties() const { return m_properties; }

private:
    std::vector<Property> m_properties;
};

} // namespace css
