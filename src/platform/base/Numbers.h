#pragma once

#include <QString>

/// How numbers in content, configuration and answers are read, rounded and written.
/// A number that may be unset is a `std::optional`: unset is not 0.
namespace base {

/// Halves go up: 2.5 gives 3 and -2.5 gives -2, unlike `qRound`.
double roundHalfUp(double value);
int roundToInt(double value);

/// The whole text as a decimal or "0x" number. Blank text is 0; anything else unreadable is not-a-number.
double toNumber(const QString& text);

/// Cuts the fraction and wraps to 32 bits; not-a-number and the infinities give 0.
int toInt(double value);
int toInt(const QString& text);

/// The shortest text that reads back as `value`; whole numbers have no point and no exponent.
QString numberToString(double value);

} // namespace base
