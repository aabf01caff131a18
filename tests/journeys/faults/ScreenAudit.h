#pragma once

#include "tests/support/Driver.h"

namespace support {

/// Whether a learner can tap, type into or drag this item.
bool isControl(const QQuickItem& item);

/// What no screen may ever show: a copy id in place of a text, an unfilled placeholder, or a control without
/// an accessible name. One line for each.
QStringList flawsOnScreen(const Driver& driver, const QQuickItem& root);

} // namespace support
