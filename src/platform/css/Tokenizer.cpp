/*
 * Cuts style text into a flat vector of tokens and offers helpers that search, split and print
 * spans of them. A scanner moves one cursor forward through the text, and its methods start at
 * that cursor and leave it just behind what they have read. Brackets are not paired while
 * scanning; that is left to the search for a delimiter, on which splitting is built. Spans merely
 * view the vector, so it has to outlive them.
 */
#include "platform/css/Tokenizer.h"

#include "platform/base/Numbers.h"

#include <cctype>

namespace css {

namespace {

using Type = Token::Type;

bool isNewline(char16_t c)
{
    return c == '\n' || c == '\r' || c == '\f';
}

bool isSpace(char16_t c)
{
    // The byte order mark counts as white space, which also keeps it out of names although it lies
    // above 0x80.
    return c == ' ' || c == '\t' || isNewline(c) || c == QChar::ByteOrderMark;
}

bool isDigit(char16_t c)
{
    return c >= '0' && c <= '9';
}

bool isNameStart(char16_t c)
{
    // Both halves of a surrogate pair are above 0x80, so characters beyond 16 bits can stand in
    // names.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || (c >= 0x80 && !isSpace(c));
}

bool isNamePart(char16_t c)
{
    return isNameStart(c) || isDigit(c) || c == '-';
}

class Scanner {
public:
    explicit Scanner(QStringView text) : m_text(text) {}

    std::vector<Token> scan()
    {
        std::vector<Token> tokens;
        tokens.reserve(m_text.size() / 3);
        while (!atEnd()) {
            if (skip(u"/*"))
                skipPast(u"*/");
            else if (!skip(u"<!--") && !skip(u"-->"))
                tokens.push_back(token());
        }
        return tokens;
    }

private:
    bool atEnd() const { return m_at >= m_text.size(); }
    char16_t peek(qsizetype ahead = 0) const
    {
        // The zero past the end belongs to no character class, so loops that test the peeked
        // character stop there without a bounds check.
        return m_at + ahead < m_text.size() ? m_text[m_at + ahead].unicode() : u'\0';
    }

    bool skip(QStringView prefix)
    {
        if (peek() != prefix.front() || !m_text.sliced(m_at).startsWith(prefix))
            return false;
        m_at += prefix.size();
        return true;
    }

    void skipPast(QStringView end)
    {
        const qsizetype found = m_text.indexOf(end, m_at);
        m_at = found < 0 ? m_text.size() : found + end.size();
    }

    QStringView takeWhile(bool (*belongs)(char16_t))
    {
        const qsizetype start = m_at;
        while (belongs(peek()))
            ++m_at;
        return m_text.sliced(start, m_at - start);
    }

    bool escapeAt(qsizetype ahead) const
    {
        // A backslash before a line break or at the end of the text starts no escape.
        return peek(ahead) == '\\' && peek(ahead + 1) && !isNewline(peek(ahead + 1));
    }

    bool identifierAt(qsizetype ahead) const
    {
        // One leading hyphen is allowed: "-x" is an identifier, while "--x" yields a hyphen
        // delimiter and then "-x".
        ahead += peek(ahead) == '-';
        return isNameStart(peek(ahead)) || escapeAt(ahead);
    }

    bool atNumber() const
    {
        const qsizetype sign = peek() == '+' || peek() == '-';
        return isDigit(peek(sign)) || (peek(sign) == '.' && isDigit(peek(sign + 1)));
    }

    Token token()
    {
        const char16_t first = peek();
        if (!takeWhile(isSpace).isEmpty())
            return {Type::Space};
        if (atNumber())
            return number();
        if (identifierAt(0))
            return identifier();

        ++m_at;
        if (first == '"' || first == '\'')
            return string(first);
        // A digit may come first here, unlike in an identifier, so that "#3a00ff" is one hash.
        if (first == '#' && (isNamePart(peek()) || escapeAt(0)))
            return {Type::Hash, name()};
        if (first == '@' && identifierAt(0))
            return {Type::AtKeyword, name()};
        return {Type::Delimiter, QChar(first)};
    }

    QString name()
    {
        QString text = takeWhile(isNamePart).toString();
        while (escapeAt(0)) {
            ++m_at;
            text += escaped();
            text += takeWhile(isNamePart);
        }
        return text;
    }

    /// What follows a backslash: a character as it stands, or its code in up to six hexadecimal digits.
    QString escaped()
    {
        qsizetype digits = 0;
        // std::isxdigit is defined for the values of an unsigned char, hence the range test before
        // it.
        while (digits < 6 && peek(digits) < 0x80 && std::isxdigit(peek(digits)))
            ++digits;
        if (digits == 0)
            return m_text[m_at++];

        const char32_t code = m_text.sliced(m_at, digits).toUInt(nullptr, 16);
        // One white space after the digits belongs to the escape: "\41 b" reads as "Ab".
        m_at += digits + isSpace(peek(digits));
        return QString::fromUcs4(&code, 1);
    }

    Token identifier()
    {
        const QString text = name();
        if (!skip(u"("))
            return {Type::Identifier, text};
        if (text.compare(u"url", Qt::CaseInsensitive) != 0)
            return {Type::Function, text};

        // An address needs no quotes, and may then hold semicolons and what looks like a comment.
        takeWhile(isSpace);
        const qsizetype start = m_at;
        // Called to move the cursor; the result is dropped. A ")" between the quotes thus does not
        // end the address.
        if (peek() == '"' || peek() == '\'')
            string(m_text[m_at++].unicode());
        skipPast(u")");
        // The text keeps its quotes, escapes and closing parenthesis as written, so no token for
        // that parenthesis follows.
        return {Type::Url, "url(" + m_text.sliced(start, m_at - start).toString()};
    }

    Token string(char16_t quote)
    {
        QString text;
        while (!atEnd()) {
            // The line break stays unread and becomes the next token, a space, so scanning resumes
            // right behind the broken string.
            if (isNewline(peek()))
                return {Type::BadString, text};
            const QChar c = m_text[m_at++];
            if (c == quote)
                break;
            // A backslash before a line break joins the two lines and adds nothing, with "\r\n"
            // counting as one break.
            if (c != '\\')
                text += c;
            else if (isNewline(peek()))
                m_at += peek() == '\r' && peek(1) == '\n' ? 2 : 1;
            else if (!atEnd())
                text += escaped();
        }
        return {Type::String, text};
    }

    Token number()
    {
        const qsizetype start = m_at;
        m_at += peek() == '+' || peek() == '-';
        takeWhile(isDigit);
        if (peek() == '.' && isDigit(peek(1))) {
            ++m_at;
            takeWhile(isDigit);
        }
        // Exponents are not read: "1e3" becomes the number 1 with the unit "e3".
        const double value = m_text.sliced(start, m_at - start).toDouble();
        if (skip(u"%"))
            return {Type::Percentage, {}, value};
        return identifierAt(0) ? Token{Type::Dimension, name(), value} : Token{Type::Number, {}, value};
    }

    QStringView m_text;
    qsizetype m_at = 0;
};

/// The bracket that closes the one which `token` opens; 0 when it opens none.
char closerOf(const Token& token)
{
    // A function token contains its opening parenthesis, so it must count as a bracket too. An
    // address token holds both of its own and opens nothing.
    if (token.type == Type::Function || token.is('('))
        return ')';
    if (token.is('['))
        return ']';
    return token.is('{') ? '}' : '\0';
}

QString toText(const Token& token)
{
    switch (token.type) {
    case Type::Space:
        return " ";
    case Type::Function:
        return token.text + '(';
    case Type::AtKeyword:
        return '@' + token.text;
    case Type::Hash:
        return '#' + token.text;
    case Type::String:
    case Type::BadString:
        return '"' + token.text + '"';
    case Type::Percentage:
        return base::numberToString(token.number) + '%';
    case Type::Number:
    case Type::Dimension:
        return base::numberToString(token.number) + token.text;
    default:
        return token.text;
    }
}

} // namespace

std::vector<Token> tokenize(QStringView text)
{
    return Scanner(text).scan();
}

Tokens trimmed(Tokens tokens)
{
    // A dropped comment can leave two space tokens side by side, so one step would not be enough.
    while (!tokens.empty() && tokens.front().type == Type::Space)
        tokens = tokens.subspan(1);
    while (!tokens.empty() && tokens.back().type == Type::Space)
        tokens = tokens.first(tokens.size() - 1);
    return tokens;
}

// Keeps a stack of the closers still awaited. In "f(b,c),d" the comma at index 2 is passed over
// because ")" is pending, and the one at index 5 is found. A closer that does not match the
// innermost open bracket is ignored.
size_t findOutsideBrackets(Tokens tokens, QLatin1StringView delimiters)
{
    std::string closers;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        // Tested before the bracket is pushed, so that an opening or closing bracket can itself be
        // searched for.
        if (closers.empty() && token.type == Type::Delimiter && delimiters.contains(token.text.front()))
            return i;
        if (const char closer = closerOf(token))
            closers.push_back(closer);
        else if (!closers.empty() && token.is(closers.back()))
            closers.pop_back();
    }
    return tokens.size();
}

std::vector<Tokens> split(Tokens tokens, char delimiter)
{
    std::vector<Tokens> pieces;
    for (;;) {
        const size_t end = findOutsideBrackets(tokens, QLatin1StringView(&delimiter, 1));
        pieces.push_back(trimmed(tokens.first(end)));
        // The last piece is added even when empty: no tokens give one empty piece, and "a," gives
        // two.
        if (end == tokens.size())
            return pieces;
        tokens = tokens.subspan(end + 1);
    }
}

QString toText(Tokens tokens)
{
    QString text;
    for (const Token& token : tokens)
        text += toText(token);
    return text;
}

} // namespace css
