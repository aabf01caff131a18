#include "platform/xml/EntityCensus.h"

namespace xml {

namespace {

/// Parameter entities that bring parameter entities, and entities made of entities, are followed this deep.
/// Deeper nesting is refused, so that the census itself cannot run out of stack.
constexpr int MAX_NESTING = 64;

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool isNameStart(QChar c)
{
    return c.isLetter() || c == u'_' || c == u':' || c.unicode() > 0x7f;
}

bool isNameCharacter(QChar c)
{
    return isNameStart(c) || c.isDigit() || c == u'-' || c == u'.';
}

qsizetype skipSpace(QStringView text, qsizetype at)
{
    while (at < text.size() && isSpace(text[at]))
        ++at;
    return at;
}

/// Where the name that starts at `at` ends; `at` itself when none starts there.
qsizetype nameEnd(QStringView text, qsizetype at)
{
    if (at >= text.size() || !isNameStart(text[at]))
        return at;
    while (++at < text.size() && isNameCharacter(text[at])) {
    }
    return at;
}

/// The name of the reference "&name;" or "%name;" that starts at `at`, or an empty view.
QStringView referenceAt(QStringView text, qsizetype at)
{
    const qsizetype end = nameEnd(text, at + 1);
    if (end == at + 1 || end >= text.size() || text[end] != u';')
        return {};
    return text.sliced(at + 1, end - at - 1);
}

qsizetype after(QStringView text, qsizetype from, QStringView marker)
{
    const qsizetype found = text.indexOf(marker, from);
    return found < 0 ? text.size() : found + marker.size();
}

/// The first of `stops` in `text` from `from` on that stands outside a quoted literal; -1 where there is
/// none.
qsizetype unquotedIndexOf(QStringView text, qsizetype from, QStringView stops)
{
    QChar quote;
    for (qsizetype at = from; at < text.size(); ++at) {
        const QChar c = text[at];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (stops.contains(c)) {
            return at;
        }
    }
    return -1;
}

/// Past the ">" that closes the declaration at the start of `rest`, skipping quoted literals.
qsizetype declarationEnd(QStringView rest)
{
    const qsizetype end = unquotedIndexOf(rest, 2, u">");
    return end < 0 ? rest.size() : end + 1;
}

/// The replacement text of an entity: its character references are replaced when it is declared, and what
/// they make is read as markup where the entity is used.
QString replacementText(QStringView literal)
{
    QString text;
    text.reserve(literal.size());
    for (qsizetype at = 0; at < literal.size();) {
        if (literal.sliced(at).startsWith(u"&#")) {
            const qsizetype end = literal.indexOf(u';', at);
            if (end > at + 2) {
                const QStringView digits = literal.sliced(at + 2, end - at - 2);
                bool isNumber = false;
                const char32_t code = digits.startsWith(u'x') ? digits.sliced(1).toUInt(&isNumber, 16)
                                                              : digits.toUInt(&isNumber);
                if (isNumber) {
                    text += QString::fromUcs4(&code, 1);
                    at = end + 1;
                    continue;
                }
            }
        }
        text += literal[at++];
    }
    return text;
}

} // namespace

bool EntityCensus::fits()
{
    if (!m_document.contains(u"<!ENTITY"))
        return true;
    const qsizetype doctype = m_document.indexOf(u"<!DOCTYPE");
    if (doctype < 0)
        return true;

    // The internal subset starts at the declaration's first "[" outside a quoted literal.
    const qsizetype at = unquotedIndexOf(m_document, doctype + 9, u">[");
    if (at < 0 || m_document[at] == u'>')
        return true;
    const QStringView subset = QStringView(m_document).sliced(at + 1);
    readBody(subset.sliced(readSubset(subset, 0)));
    return !isOver();
}

qsizetype EntityCensus::readSubset(QStringView subset, int depth)
{
    qsizetype at = 0;
    while (!isOver()) {
        at = skipSpace(subset, at);
        const QStringView rest = subset.sliced(at);
        if (rest.startsWith(u"<!--")) {
            at = after(subset, at + 4, u"-->");
        } else if (rest.startsWith(u"<?")) {
            at = after(subset, at + 2, u"?>");
        } else if (rest.startsWith(u"<!ENTITY")) {
            at += readDeclaration(rest);
        } else if (rest.startsWith(u"<!ATTLIST")) {
            at += readAttributeList(rest);
        } else if (rest.startsWith(u"<!")) {
            at += declarationEnd(rest);
        } else if (const QStringView name = referenceAt(rest, 0); rest.startsWith(u'%') && !name.isEmpty()) {
            if (depth >= MAX_NESTING) {
                spend(m_budget + 1);
                break;
            }
            const QString replacement = m_parameter.value(name.toString());
            spend(replacement.size());
            readSubset(replacement, depth + 1);
            at += name.size() + 2;
        } else {
            break; // the subset's "]", or something that the reader will refuse
        }
    }
    return at;
}

qsizetype EntityCensus::readDeclaration(QStringView rest)
{
    qsizetype at = skipSpace(rest, 8);
    const bool isParameter = at < rest.size() && rest[at] == u'%';
    if (isParameter)
        at = skipSpace(rest, at + 1);
    const qsizetype end = nameEnd(rest, at);
    const QString name = rest.sliced(at, end - at).toString();
    at = skipSpace(rest, end);

    // An external entity has no literal, and is never loaded.
    if (!name.isEmpty() && at < rest.size() && (rest[at] == u'"' || rest[at] == u'\'')) {
        const qsizetype close = rest.indexOf(rest[at], at + 1);
        auto& entities = isParameter ? m_parameter : m_general;
        if (close > at && !entities.contains(name)) // the first declaration of a name binds
            entities.insert(name, replacementText(rest.sliced(at + 1, close - at - 1)));
    }
    return declarationEnd(rest);
}

/// A default value is copied into every element that lacks the attribute; the reader's own budget counts the
/// copies, as long as no single one is already too big.
qsizetype EntityCensus::readAttributeList(QStringView rest)
{
    const qsizetype end = declarationEnd(rest);
    for (qsizetype at = 0; at < end && !isOver(); ++at) {
        if (rest[at] != u'"' && rest[at] != u'\'')
            continue;
        const qsizetype close = rest.indexOf(rest[at], at + 1);
        if (close < 0)
            break;
        if (expandedSize(rest.sliced(at + 1, close - at - 1), 0) > m_budget)
            spend(m_budget + 1);
        at = close;
    }
    return end;
}

void EntityCensus::readBody(QStringView body)
{
    for (qsizetype at = 0; at < body.size() && !isOver();) {
        const QStringView rest = body.sliced(at);
        if (rest.startsWith(u"<!--")) {
            at = after(body, at + 4, u"-->");
        } else if (rest.startsWith(u"<![CDATA[")) {
            at = after(body, at + 9, u"]]>");
        } else if (rest.startsWith(u"<?")) {
            at = after(body, at + 2, u"?>");
        } else if (const QStringView name = rest.startsWith(u'&') ? referenceAt(rest, 0) : QStringView();
                   !name.isEmpty()) {
            spend(entitySize(name.toString(), 0));
            at += name.size() + 2;
        } else {
            ++at;
        }
    }
}

qsizetype EntityCensus::expandedSize(QStringView text, int depth)
{
    qsizetype size = 0;
    for (qsizetype at = 0; at < text.size() && size <= m_budget;) {
        const qsizetype ampersand = text.indexOf(u'&', at);
        if (ampersand < 0)
            return size + text.size() - at;
        size += ampersand - at;
        const QStringView name = referenceAt(text, ampersand);
        if (!name.isEmpty() && m_general.contains(name.toString())) {
            size += entitySize(name.toString(), depth);
            at = ampersand + name.size() + 2;
        } else {
            ++size;
            at = ampersand + 1;
        }
    }
    return size;
}

qsizetype EntityCensus::entitySize(const QString& name, int depth)
{
    if (const auto known = m_sizes.constFind(name); known != m_sizes.cend())
        return qMax<qsizetype>(*known, 0);
    const auto entity = m_general.constFind(name);
    if (entity == m_general.cend())
        return 0;
    if (depth >= MAX_NESTING)
        return m_budget + 1;

    m_sizes.insert(name, -1);
    const QString text = *entity;
    const qsizetype size = expandedSize(text, depth + 1);
    m_sizes.insert(name, size);
    return size;
}

} // namespace xml
