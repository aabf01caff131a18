/*
 * Reads a declaration into the properties that it sets. `parseDeclaration` looks the name up among
 * the stored definitions and pairs the values that the definition parses with its longhands by
 * position. A name without a definition takes one value of any kind. An empty list means that the
 * declaration is invalid.
 */
#include "platform/css/Context.h"

namespace css {

namespace {

/// Empty when there are more than `most` values, or one is refused.
std::vector<Value> parseFiltered(Tokens tokens, size_t most, const ValueFilter& filter)
{
    std::vector<Value> values = Value::parseAll(tokens).value_or(std::vector<Value>());
    for (Value& value : values) {
        if (values.size() > most || (filter && !(value = filter(value))))
            return {};
    }
    return values;
}

} // namespace

QString camelCase(QStringView name)
{
    QString result;
    result.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i] != '-')
            result += i > 0 && name[i - 1] == '-' ? name[i].toUpper() : name[i];
    }
    return result;
}

void Context::define(const QString& name, PropertyDefinition definition)
{
    m_definitions.insert(name, std::move(definition));
}

void Context::defineSingle(const QString& name, const ValueFilter& filter)
{
    define(name, {{camelCase(name)}, [filter](Tokens tokens) { return parseFiltered(tokens, 1, filter); }});
}

void Context::defineSides(const QString& name, const QString& sidePattern, const ValueFilter& filter)
{
    QStringList longhands;
    for (const char* side : SIDES) {
        defineSingle(sidePattern.arg(side), filter);
        longhands << camelCase(sidePattern.arg(side));
    }

    const auto parse = [filter](Tokens tokens) {
        // With the values 1 2 the loop adds 1 for the bottom, then 2 for the left. An empty list
        // stays empty, so a refused value is not filled up.
        std::vector<Value> values = parseFiltered(tokens, 4, filter);
        // A missing side repeats the opposite one; a missing right side repeats the top.
        while (!values.empty() && values.size() < 4)
            values.push_back(Value(values[values.size() == 3 ? 1 : 0]));
        return values;
    };
    define(name, {longhands, parse});
}

std::vector<Property> Context::parseDeclaration(const QString& name, Tokens value) const
{
    std::vector<Value> values = parseFiltered(value, 1, {});
    const auto definition = m_definitions.constFind(name);
    if (definition == m_definitions.constEnd())
        return values.empty() ? std::vector<Property>() : std::vector<Property>{{camelCase(name), values[0]}};

    // Checked before the definition parses, since its filter might refuse the keyword; a shorthand
    // passes it on to each of its longhands.
    if (!values.empty() && values[0].isKeyword(u"inherit"))
        values.assign(definition->longhands.size(), Value::keyword("inherit"));
    else
        values = definition->parse(value);

    std::vector<Property> properties;
    // The definition must give no more values than it has longhands, as both are read with the
    // same index.
    for (size_t i = 0; i < values.size(); ++i)
        properties.push_back({definition->longhands[i], values[i]});
    return properties;
}

} // namespace css
