/*
 * Parses selectors into lists of compounds and tests elements against them. `parseList` splits at
 * the commas and `parse` cuts each piece into compounds from left to right, keeping the combinator
 * as `isChild` on the compound after it. Matching goes the other way: `match` tests the last
 * compound on the element itself, then climbs through the parents for those before it. `parse`
 * gives at least one compound, on which `matches` and `subject` rely.
 */
#include "platform/css/Selector.h"

#include <QStringTokenizer>

#include <algorithm>

namespace css {

namespace {

using Type = Token::Type;
using namespace Qt::StringLiterals;

// Compares whole names, so "note" is not found in "footnote".
bool hasClass(const QString& classes, const QString& wanted)
{
    for (const QStringView name : qTokenize(classes, u' ')) {
        if (name == wanted)
            return true;
    }
    return false;
}

/// What stands between the square brackets.
std::optional<Selector::AttributeTest> parseAttribute(Tokens tokens)
{
    const std::vector<Tokens> sides = split(tokens, '=');
    const Tokens name = sides.front();
    if (sides.size() > 2 || name.size() != 1 || name[0].type != Type::Identifier)
        return {};
    if (sides.size() == 1)
        return Selector::AttributeTest{name[0].text};

    const Tokens value = sides.back();
    if (value.size() != 1 || (value[0].type != Type::Identifier && value[0].type != Type::String))
        return {};
    return Selector::AttributeTest{name[0].text, value[0].text};
}

/// Takes the compound from the front of `tokens`.
std::optional<Selector::Compound> parseCompound(Tokens& tokens)
{
    Selector::Compound compound;
    const size_t available = tokens.size();
    if (!tokens.empty() && (tokens[0].type == Type::Identifier || tokens[0].is('*'))) {
        compound.type = tokens[0].is('*') ? QString() : tokens[0].text;
        tokens = tokens.subspan(1);
    }

    while (!tokens.empty() && tokens[0].type != Type::Space && !tokens[0].is('>')) {
        const bool nameFollows = tokens.size() > 1 && tokens[1].type == Type::Identifier;
        // Two tokens, as in ".name" and ":name"; a hash is a single token, and brackets add what
        // they hold.
        size_t length = 2;
        if (tokens[0].type == Type::Hash) {
            compound.ids << tokens[0].text;
            length = 1;
        } else if (tokens[0].is('.') && nameFollows) {
            compound.classes << tokens[1].text;
        } else if (tokens[0].is(':') && nameFollows) {
            compound.hasPseudoClass = true;
        } else if (tokens[0].is('[')) {
            const size_t inner = findOutsideBrackets(tokens.subspan(1), "]"_L1);
            const auto test = parseAttribute(tokens.subspan(1, inner));
            // For "[name]" `inner` is 1 and the length 3. Without a closing bracket the length
            // runs past the tokens, which the next check refuses.
            length += inner;
            if (!test || length > tokens.size())
                return {};
            compound.attributes.push_back(*test);
        } else {
            return {};
        }
        tokens = tokens.subspan(length);
    }
    // Having taken nothing is a failure too, as with an empty piece or a leading ">".
    return tokens.size() < available ? std::optional(compound) : std::nullopt;
}

} // namespace

bool Selector::Compound::matches(const xml::Node& element) const
{
    const auto hasId = [&](const QString& id) { return element.attribute(u"id") == id; };
    const auto isOfClass = [&](const QString& name) { return hasClass(element.attribute(u"class"), name); };
    const auto passes = [&](const AttributeTest& test) {
        return element.hasAttribute(test.name) && (!test.value || element.attribute(test.name) == test.value);
    };
    return !hasPseudoClass && (type.isEmpty() ? element.isElement() : element.hasName(type)) &&
           std::all_of(ids.begin(), ids.end(), hasId) &&
           std::all_of(classes.begin(), classes.end(), isOfClass) &&
           std::all_of(attributes.begin(), attributes.end(), passes);
}

std::vector<Selector> Selector::parseList(Tokens tokens)
{
    std::vector<Selector> selectors;
    for (const Tokens piece : split(tokens, ',')) {
        std::optional<Selector> selector = parse(piece);
        if (!selector)
            return {};
        selectors.push_back(std::move(*selector));
    }
    return selectors;
}

std::optional<Selector> Selector::parse(Tokens tokens)
{
    Selector selector;
    do {
        // For "ul > li" the second pass starts at the ">", drops it and marks `li` as a child. In
        // "ul li" the space has been trimmed by then, which leaves a descendant.
        const bool isChild = !selector.m_compounds.empty() && tokens[0].is('>');
        tokens = trimmed(tokens.subspan(isChild));
        std::optional<Compound> compound = parseCompound(tokens);
        if (!compound)
            return {};
        compound->isChild = isChild;
        selector.m_compounds.push_back(std::move(*compound));
        tokens = trimmed(tokens);
    } while (!tokens.empty());
    return selector;
}

bool Selector::matches(const xml::Node& element) const
{
    return match(m_compounds.size() - 1, element) == Match::Yes;
}

/// Once a search has run out of ancestors, starting it higher up cannot help. Saying so (`Nowhere`) keeps
/// long selectors from backtracking without end.
Selector::Match Selector::match(size_t compound, const xml::Node& element) const
{
    if (!m_compounds[compound].matches(element))
        return Match::NotHere;
    if (compound == 0)
        return Match::Yes;

    for (xml::Node ancestor = element.parent(); ancestor; ancestor = ancestor.parent()) {
        // For "ul li a" on an `a` in two nested `li` without a `ul`, the inner `li` runs out of
        // ancestors and gives `Nowhere`, so the outer one is not tried.
        const Match result = match(compound - 1, ancestor);
        // A child compound has the parent as its one candidate, so even `NotHere` is returned: the
        // caller may still succeed with an element higher up.
        if (result != Match::NotHere || m_compounds[compound].isChild)
            return result;
    }
    return Match::Nowhere;
}

Selector::Specificity Selector::specificity() const
{
    // "ul.menu > li[id]" gives 0, 2, 2. Arrays compare from the front, so one id outweighs any
    // number of classes.
    Specificity counts{};
    for (const Compound& compound : m_compounds) {
        counts[0] += compound.ids.size();
        counts[1] += compound.classes.size() + compound.attributes.size();
        counts[2] += !compound.type.isEmpty();
    }
    return counts;
}

xml::NodeList select(const xml::Node& root, const QString& selector)
{
    const std::vector<Selector> selectors = Selector::parseList(tokenize(selector));
    xml::NodeList elements = root.descendants();
    elements.insert(elements.begin(), root);
    // A bad selector leaves the list empty, so `none_of` is true and each element goes. Matching
    // may climb above `root`, so ancestors outside it count too.
    std::erase_if(elements, [&](const xml::Node& element) {
        return std::none_of(selectors.begin(), selectors.end(),
                            [&](const Selector& one) { return one.matches(element); });
    });
    return elements;
}

} // namespace css
