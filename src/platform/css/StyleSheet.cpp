/*
 * Reads style sheets into rules and works out the style of an element from them. A rule in the
 * text becomes one block of declarations in `m_blocks` and, for each of its selectors, an entry in
 * `m_rules` with the index of that block. The lookup tables hold positions in `m_rules`, so
 * neither list may be reordered. `matchingRules` finds the rules for an element, `cascade` lays
 * their declarations over each other, and `computedStyle` then settles `inherit`.
 */
#include "platform/css/StyleSheet.h"

#include <algorithm>

namespace css {

namespace {

using Type = Token::Type;
using namespace Qt::StringLiterals;

bool isWord(Tokens tokens, const QString& word)
{
    return tokens.size() == 1 && tokens[0].type == Type::Identifier &&
           tokens[0].text.compare(word, Qt::CaseInsensitive) == 0;
}

/// What follows the token at `position`, which may be past the end.
Tokens after(Tokens tokens, size_t position)
{
    return tokens.subspan(std::min(position + 1, tokens.size()));
}

} // namespace

void StyleSheet::parse(const QString& text)
{
    parseStatements(tokenize(text), true);
}

void StyleSheet::append(const StyleSheet& other)
{
    const size_t firstBlock = m_blocks.size();
    m_blocks.insert(m_blocks.end(), other.m_blocks.begin(), other.m_blocks.end());
    // The offset keeps each rule with its own block and puts the added rules after the present
    // ones, so they win ties.
    for (const Rule& rule : other.m_rules)
        addRule(rule.selector, firstBlock + rule.block);
    m_errors.insert(m_errors.end(), other.m_errors.begin(), other.m_errors.end());
    m_warnings.insert(m_warnings.end(), other.m_warnings.begin(), other.m_warnings.end());
}

void StyleSheet::parseStatements(Tokens tokens, bool isTopLevel)
{
    while (!(tokens = trimmed(tokens)).empty()) {
        const bool isAtRule = tokens[0].type == Type::AtKeyword;
        // An at-rule may end at a semicolon, without a block. Other text runs on to the next
        // opening brace, semicolons included.
        const size_t preludeEnd = findOutsideBrackets(tokens, isAtRule ? "{;"_L1 : "{"_L1);
        const Tokens prelude = trimmed(tokens.first(preludeEnd));
        const bool hasBlock = preludeEnd < tokens.size() && tokens[preludeEnd].is('{');
        tokens = after(tokens, preludeEnd);

        Tokens block;
        if (hasBlock) {
            block = tokens.first(findOutsideBrackets(tokens, "}"_L1));
            tokens = after(tokens, block.size());
        }

        if (isAtRule)
            parseAtRule(prelude, block, isTopLevel);
        else if (hasBlock)
            parseRule(prelude, block);
        else
            m_errors.push_back({"Dropped the text " + toText(prelude), "no declarations follow"});
    }
}

void StyleSheet::parseAtRule(Tokens prelude, Tokens block, bool isTopLevel)
{
    const QString name = prelude[0].text.toLower();
    if (name == u"media" && isTopLevel) {
        const std::vector<Tokens> media = split(prelude.subspan(1), ',');
        const auto applies = [&](Tokens medium) {
            return isWord(medium, "all") || isWord(medium, m_context.medium());
        };
        // The medium is judged while parsing: a block for another medium leaves no rules and no
        // message. Inside the block `isTopLevel` is false, so a nested `@media` is ignored with a
        // warning.
        if (std::any_of(media.begin(), media.end(), applies))
            parseStatements(block, false);
    } else if (name != u"charset") {
        m_warnings.push_back({"Ignored the rule " + toText(prelude)});
    }
}

void StyleSheet::parseRule(Tokens prelude, Tokens block)
{
    std::vector<Selector> selectors = Selector::parseList(prelude);
    if (selectors.empty()) {
        m_errors.push_back({"Dropped the rule " + toText(prelude), "invalid selector"});
        return;
    }

    // Comes after the check of the selectors, so that a dropped rule leaves no block, and before
    // the declarations, which go into the last block.
    m_blocks.emplace_back();
    for (const Tokens declaration : split(block, ';')) {
        if (!declaration.empty())
            parseDeclaration(declaration);
    }
    for (Selector& selector : selectors)
        addRule(std::move(selector), m_blocks.size() - 1);
}

void StyleSheet::parseDeclaration(Tokens tokens)
{
    const auto drop = [&](const QString& cause) {
        m_errors.push_back({"Dropped the declaration " + toText(tokens), cause});
    };
    const Tokens rest = trimmed(tokens.subspan(1));
    if (tokens[0].type != Type::Identifier || rest.empty() || !rest[0].is(':'))
        return drop("expected a name and a colon");

    Tokens value = rest.subspan(1);
    // Without a "!" `bang` is the size of `value`, and nothing follows it. A "!" before any word
    // but "important" is left in the value.
    const size_t bang = findOutsideBrackets(value, "!"_L1);
    const bool isImportant = isWord(trimmed(after(value, bang)), "important");
    if (isImportant)
        value = value.first(bang);

    std::vector<Property> properties = m_context.parseDeclaration(tokens[0].text.toLower(), trimmed(value));
    if (properties.empty())
        return drop("invalid value");
    for (Property& property : properties)
        m_blocks.back().push_back({std::move(property), isImportant});
}

void StyleSheet::addRule(Selector selector, size_t block)
{
    // Filing under one key is enough: an element that matches ".note.wide" has the class `note`,
    // so the lookup by its classes finds the rule.
    const Selector::Compound& subject = selector.subject();
    if (!subject.ids.isEmpty())
        m_rulesById[subject.ids.first()].push_back(m_rules.size());
    else if (!subject.classes.isEmpty())
        m_rulesByClass[subject.classes.first()].push_back(m_rules.size());
    else
        m_rulesByType[subject.type].push_back(m_rules.size());

    // Must be read before the selector is moved. The push then lands at the position filed above.
    const Selector::Specificity specificity = selector.specificity();
    m_rules.push_back({std::move(selector), specificity, block});
}

/// The weakest first.
std::vector<const StyleSheet::Rule*> StyleSheet::matchingRules(const xml::Node& element) const
{
    std::vector<const Rule*> rules;
    const auto collect = [&](const Index& index, const QString& key) {
        const auto filed = index.constFind(key);
        if (filed == index.constEnd())
            return;
        for (const size_t position : *filed) {
            if (m_rules[position].selector.matches(element))
                rules.push_back(&m_rules[position]);
        }
    };
    collect(m_rulesById, element.attribute(u"id"));
    for (const QString& name : element.attribute(u"class").split(' ', Qt::SkipEmptyParts))
        collect(m_rulesByClass, name);
    collect(m_rulesByType, element.localName());
    // Rules whose last compound names no id, class or type, such as "*" and "[name]".
    collect(m_rulesByType, {});

    std::sort(rules.begin(), rules.end(), [](const Rule* a, const Rule* b) {
        // The block index stands for the order in the text. Rules that tie on both share a block,
        // so their order makes no difference.
        return std::tie(a->specificity, a->block) < std::tie(b->specificity, b->block);
    });
    return rules;
}

ComputedStyle StyleSheet::cascade(const xml::Node& element) const
{
    ComputedStyle style;
    const std::vector<const Rule*> rules = matchingRules(element);
    // Important declarations go last as a whole, so one in a weak rule still beats a plain one in
    // a strong rule.
    for (const bool important : {false, true}) {
        for (const Rule* rule : rules) {
            for (const Declaration& declaration : m_blocks[rule->block]) {
                if (declaration.isImportant == important)
                    style.set(declaration.property);
            }
        }
    }
    return style;
}

ComputedStyle StyleSheet::computedStyle(const xml::Node& element) const
{
    ComputedStyle style = cascade(element);
    QStringList inherited;
    for (const Property& property : style.properties()) {
        if (property.value.isKeyword(u"inherit"))
            inherited << property.name;
    }

    // The nearest ancestor with a value of its own settles a name; one that says `inherit` itself
    // is passed over, and the climb goes on.
    for (xml::Node ancestor = element.parent(); ancestor && !inherited.isEmpty();
         ancestor = ancestor.parent()) {
        const ComputedStyle above = cascade(ancestor);
        for (const Property& property : above.properties()) {
            if (!property.value.isKeyword(u"inherit") && inherited.removeOne(property.name))
                style.set(property);
        }
    }
    // No ancestor gives these a value, so a null one replaces the keyword.
    for (const QString& name : std::as_const(inherited))
        style.set({name, Value()});
    return style;
}

} // namespace css
