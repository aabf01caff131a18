#pragma once

#include "tests/support/Driver.h"

namespace support {

/// Whether a learner can tap, type into or drag this item.
bool isControl(const QQuickItem& item);

/// What no screen may ever show: a copy id in place of a text, an unfilled placeholder, the network's own
/// name for a failure, or a control without an accessible name. One line for each.
QStringList flawsOnScreen(const Driver& driver, const QQuickItem& root);

/// Where the letters of a text are hidden: cut off inside their field or drop-down, or under a marking icon,
/// a control or the letters of another text. The rich texts of exercises count letter by letter. One line
/// for each.
QStringList hiddenLetters(const QQuickItem& root);
/// The area that the page's outermost cards and panels cover together, or an empty rectangle where the
/// screen has none.
QRectF surfacesOf(const QQuickItem& root);

} // namespace support
