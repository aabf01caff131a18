#pragma once

#include "platform/css/Value.h"

#include <QHash>

#include <functional>

namespace css {

/// How one property or shorthand is read.
struct PropertyDefinition {
    /// The camel-case names of the properties that it sets.
    QStringList longhands;
    /// One value for each of the longhands; empty when the tokens are not a valid value.
    std::function<std::vector<Value>(Tokens)> parse;
};

/// Gives the value to store for one term, or a null value to refuse it.
using ValueFilter = std::function<Value(const Value&)>;

/// "font-size" gives "fontSize".
QString camelCase(QStringView name);

/// What a style sheet is read against: the medium and the property definitions. A property without a
/// definition takes any single value.
class Context {
public:
    explicit Context(const QString& medium = {}) : m_medium(medium) {}

    /// `@media` rules apply when they name "all" or this.
    const QString& medium() const { return m_medium; }

    void define(const QString& name, PropertyDefinition definition);
    void defineSingle(const QString& name, const ValueFilter& filter);
    /// Defines the four properties that `sidePattern` ("border-%1-color") gives, and the shorthand `name`,
    /// whose one to four values go round from the top.
    void defineSides(const QString& name, const QString& sidePattern, const ValueFilter& filter);

    /// The properties that a declaration sets; empty when it is invalid.
    std::vector<Property> parseDeclaration(const QString& name, Tokens value) const;

private:
    QString m_medium;
    QHash<QString, PropertyDefinition> m_definitions;
};

inline constexpr const char* SIDES[] = {"top", "right", "bottom", "left"};

} // namespace css
