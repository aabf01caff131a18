#pragma once

#include <QString>
#include <QVariantMap>

namespace util::StringUtils {

// clang-format off
inline bool beginsWith(const QString& text, const QString& prefix) { return text.startsWith(prefix); }
inline bool endsWith(const QString& text, const QString& suffix) { return suffix.isEmpty() || text.endsWith(suffix); }
inline bool contains(const QString& text, const QString& part) { return !text.isNull() && text.contains(part); }
inline bool isEmpty(const QString& text) { return text.isEmpty(); }
inline bool hasText(const QString& text) { return !text.trimmed().isEmpty(); }
inline QString trim(const QString& text) { return text.trimmed(); }
inline QString removeExtraWhitespace(const QString& text) { return text.simplified(); }
// clang-format on

QString trimLeft(const QString& text);
QString trimRight(const QString& text);

/// Trims on the left and upper-cases the first letter, or that of every word. Nothing is lower-cased.
QString capitalize(const QString& text, bool allWords = false);

/// Repeat `pad` until the text is at least `length` long.
QString padLeft(QString text, const QString& pad, qsizetype length);
QString padRight(QString text, const QString& pad, qsizetype length);

/// Replaces each name of `values` that stands in braces; other placeholders stay.
QString substitute(QString text, const QVariantMap& values);

/// All give an empty text when the separator does not occur.
QString afterFirst(const QString& text, const QString& separator);
QString afterLast(const QString& text, const QString& separator);
QString beforeFirst(const QString& text, const QString& separator);
QString beforeLast(const QString& text, const QString& separator);
QString between(const QString& text, const QString& start, const QString& end);

bool isNumeric(const QString& text);
QString stripTags(QString text);
QString quote(QString text);
QString reverse(QString text);
/// Cuts between words, so that the result with its suffix fits into `length`.
QString truncate(const QString& text, qsizetype length, const QString& suffix = "...");

/// The Levenshtein distance; case counts.
qsizetype editDistance(const QString& a, const QString& b);
/// From 0 to 100, not rounded.
double similarity(const QString& a, const QString& b);

} // namespace util::StringUtils
