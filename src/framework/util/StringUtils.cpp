/*
 * Small functions for trimming, cutting, padding, escaping and comparing texts. They return new
 * texts and leave the caller's unchanged. The functions that cut at a separator share before() and
 * after(), which turn a failed search into an empty text. capitalize() and truncate() share one
 * notion of a word, made of ASCII letters, digits and underscores.
 */
#include "framework/util/StringUtils.h"

#include "platform/base/Numbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <numeric>
#include <vector>

namespace util::StringUtils {

namespace {

bool isWordCharacter(QChar c)
{
    return c.unicode() < 128 && (c.isLetterOrNumber() || c == '_');
}

QString before(const QString& text, qsizetype position)
{
    // A failed search arrives as -1. Passed on to left(), it would return the whole text.
    return position < 0 ? QString() : text.left(position);
}

QString after(const QString& text, qsizetype position, const QString& separator)
{
    return position < 0 ? QString() : text.mid(position + separator.size());
}

} // namespace

QString trimLeft(const QString& text)
{
    return text.mid(std::find_if(text.begin(), text.end(), [](QChar c) { return !c.isSpace(); }) -
                    text.begin());
}

QString trimRight(const QString& text)
{
    // The distance from the last non-blank to the reverse end is the number of characters to keep;
    // it is 0 for a blank text.
    return text.left(text.rend() -
                     std::find_if(text.rbegin(), text.rend(), [](QChar c) { return !c.isSpace(); }));
}

QString capitalize(const QString& text, bool allWords)
{
    QString result = trimLeft(text);
    for (qsizetype i = 0; i < result.size() && (allWords || i == 0); ++i) {
        // A letter is raised only where a word starts, so the "r" in "3rd" stays small.
        if (isWordCharacter(result[i]) && (i == 0 || !isWordCharacter(result[i - 1])))
            result[i] = result[i].toUpper();
    }
    return result;
}

QString padLeft(QString text, const QString& pad, qsizetype length)
{
    // The pad is added whole, so a longer one can overshoot: "x" padded with "ab" to 4 becomes
    // "ababx". An empty pad would never end the loop, hence the second condition.
    while (text.size() < length && !pad.isEmpty())
        text.prepend(pad);
    return text;
}

QString padRight(QString text, const QString& pad, qsizetype length)
{
    while (text.size() < length && !pad.isEmpty())
        text.append(pad);
    return text;
}

QString substitute(QString text, const QVariantMap& values)
{
    // Names are replaced one after another in the map's sorted order, so a value that contains a
    // later placeholder has that filled in too. Placeholders without a value stay in the text.
    for (const auto& [name, value] : values.asKeyValueRange()) {
        const bool isReal = value.typeId() == QMetaType::Double;
        text.replace('{' + name + '}', isReal ? base::numberToString(value.toDouble()) : value.toString());
    }
    return text;
}

QString afterFirst(const QString& text, const QString& separator)
{
    return after(text, text.indexOf(separator), separator);
}

QString afterLast(const QString& text, const QString& separator)
{
    return after(text, text.lastIndexOf(separator), separator);
}

QString beforeFirst(const QString& text, const QString& separator)
{
    return before(text, text.indexOf(separator));
}

QString beforeLast(const QString& text, const QString& separator)
{
    return before(text, text.lastIndexOf(separator));
}

QString between(const QString& text, const QString& start, const QString& end)
{
    // The end is searched only after the first start: "a]b[c]d" between "[" and "]" gives "c". The
    // result is empty if either is missing.
    return beforeFirst(afterFirst(text, start), end);
}

bool isNumeric(const QString& text)
{
    // Accepts ".5", "-2" and "1e3", but not "5.", an empty text or surrounding blanks.
    static const QRegularExpression number(R"(\A[-+]?\d*\.?\d+([eE][-+]?\d+)?\z)");
    return number.match(text).hasMatch();
}

QString stripTags(QString text)
{
    static const QRegularExpression tag("<[^>]+>");
    return text.remove(tag);
}

QString quote(QString text)
{
    // Backslashes have to be doubled first; otherwise those added by the later replacements would
    // be doubled as well.
    return '"' + text.replace('\\', "\\\\").replace('\r', "\\r").replace('\n', "\\n").replace('"', "\\\"") +
           '"';
}

QString reverse(QString text)
{
    std::reverse(text.begin(), text.end());
    return text;
}

QString truncate(const QString& text, qsizetype length, const QString& suffix)
{
    // The suffix counts towards the length. "hello brave world" cut to 14 with "..." has a limit
    // of 11, where a blank follows, and gives "hello brave...". Cut to 12, the limit of 9 falls
    // inside "brave", so the loop steps back to 6 and the result is "hello...".
    qsizetype limit = std::max<qsizetype>(0, length - suffix.size());
    if (text.size() <= limit)
        return text;
    if (text[limit].isSpace())
        return text.left(limit) + suffix;

    while (limit > 0 && isWordCharacter(text[limit - 1]))
        --limit;
    return trimRight(text.left(limit)) + suffix;
}

qsizetype editDistance(const QString& a, const QString& b)
{
    // One row of the Levenshtein table is enough: row[j] is the distance between the part of `a`
    // read so far and the first j characters of `b`. `diagonal` saves the previous row's left
    // neighbour before it is overwritten.
    std::vector<qsizetype> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const QChar c : a) {
        qsizetype diagonal = row[0]++;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype best = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (c == b[j - 1] ? 0 : 1)});
            diagonal = std::exchange(row[j], best);
        }
    }
    return row.back();
}

double similarity(const QString& a, const QString& b)
{
    const auto longer = static_cast<double>(std::max(a.size(), b.size()));
    // Two empty texts count as equal, which also avoids dividing by zero. "cat" and "cut" differ
    // in one of three places and give about 66.7.
    return longer == 0 ? 100 : 100 * (1 - static_cast<double>(editDistance(a, b)) / longer);
}

} // namespace util::StringUtils
