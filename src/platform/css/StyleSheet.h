#pragma once

#include "platform/css/Context.h"
#include "platform/css/Selector.h"

namespace css {

/// Something that the parser skipped.
struct Problem {
    QString message;
    /// What was wrong with it; may be empty.
    QString cause;
};

/// The rules of any number of style texts, as one cascade.
class StyleSheet {
public:
    explicit StyleSheet(Context context = Context()) : m_context(std::move(context)) {}

    /// Adds the rules of `text` behind those parsed so far. Never throws: what cannot be read is skipped,
    /// as CSS 2.1 prescribes, and noted in `errors` or `warnings`.
    void parse(const QString& text);
    /// Adds the rules of `other` behind those parsed so far, with its errors and warnings, exactly as
    /// parsing its texts here would. Both are read against the same context.
    void append(const StyleSheet& other);

    const std::vector<Problem>& errors() const { return m_errors; }
    const std::vector<Problem>& warnings() const { return m_warnings; }

    /// A fresh cascade for any element, whether or not it belongs to a document.
    ComputedStyle computedStyle(const xml::Node& element) const;

private:
    struct Declaration {
        Property property;
        bool isImportant;
    };
    struct Rule {
        Selector selector;
        Selector::Specificity specificity;
        /// Its place in `m_blocks`, and so in the texts.
        size_t block;
    };
    using Index = QHash<QString, std::vector<size_t>>;

    void parseStatements(Tokens tokens, bool isTopLevel);
    void parseAtRule(Tokens prelude, Tokens block, bool isTopLevel);
    void parseRule(Tokens prelude, Tokens block);
    void parseDeclaration(Tokens tokens);
    void addRule(Selector selector, size_t block);

    std::vector<const Rule*> matchingRules(const xml::Node& element) const;
    ComputedStyle cascade(const xml::Node& element) const;

    Context m_context;
    std::vector<std::vector<Declaration>> m_blocks;
    std::vector<Rule> m_rules;
    /// Each rule is filed once, under the rarest thing that its subject asks for.
    Index m_rulesById;
    Index m_rulesByClass;
    Index m_rulesByType;
    std::vector<Problem> m_errors;
    std::vector<Problem> m_warnings;
};

} // namespace css
