#pragma once

#include "platform/css/Tokenizer.h"
#include "platform/xml/Node.h"

#include <QStringList>

#include <array>
#include <optional>

namespace css {

/// Compounds of type, `*`, id, class, `[name]` and `[name=value]`, joined as descendants or children.
/// Pseudo-classes are read but never match, so they do not spoil the list in which they stand.
class Selector {
public:
    struct AttributeTest {
        QString name;
        std::optional<QString> value;
    };

    struct Compound {
        /// Empty for any element.
        QString type;
        QStringList ids;
        QStringList classes;
        std::vector<AttributeTest> attributes;
        bool hasPseudoClass = false;
        /// Whether the compound before this one must match the parent, rather than any ancestor.
        bool isChild = false;

        bool matches(const xml::Node& element) const;
    };

    /// The numbers of ids, of classes and attributes, and of types.
    using Specificity = std::array<int, 3>;

    /// A comma-separated list; empty when any of it cannot be read.
    static std::vector<Selector> parseList(Tokens tokens);

    bool matches(const xml::Node& element) const;
    Specificity specificity() const;
    /// The last compound: what the matched element itself must be.
    const Compound& subject() const { return m_compounds.back(); }

private:
    enum class Match { Yes, NotHere, Nowhere };

    static std::optional<Selector> parse(Tokens tokens);
    Match match(size_t compound, const xml::Node& element) const;

    std::vector<Compound> m_compounds;
};

/// The elements that match, `root` included, in document order. A bad selector matches nothing.
xml::NodeList select(const xml::Node& root, const QString& selector);

} // namespace css
