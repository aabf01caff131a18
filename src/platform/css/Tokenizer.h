#pragma once

#include <QString>

#include <span>
#include <vector>

namespace css {

struct Token {
    enum class Type {
        Space,
        Identifier,
        /// A name with its opening parenthesis.
        Function,
        AtKeyword,
        Hash,
        String,
        /// A string that the end of its line cut short.
        BadString,
        Url,
        Number,
        Percentage,
        Dimension,
        Delimiter,
    };

    Type type;
    /// The name, the content without quotes and escapes, the unit of a dimension or the delimiter.
    QString text;
    double number = 0;

    bool is(char delimiter) const { return type == Type::Delimiter && text.front() == delimiter; }
};

using Tokens = std::span<const Token>;

/// Never fails. Comments are dropped, and the end of the text closes whatever is open.
std::vector<Token> tokenize(QStringView text);

/// Without the white space at either end.
Tokens trimmed(Tokens tokens);

/// The position of the first of the `delimiters` that is outside all brackets, or the size of `tokens`.
size_t findOutsideBrackets(Tokens tokens, QLatin1StringView delimiters);

/// The pieces between the occurrences of `delimiter` outside all brackets, each trimmed.
std::vector<Tokens> split(Tokens tokens, char delimiter);

/// The tokens written out again, for messages.
QString toText(Tokens tokens);

} // namespace css
