#pragma once

#include <QString>

namespace lumio {

/// A time taken as the progress tabs show it: "<1 min", "2 mins", "1 hr 1 min"; "---" for none. The unit
/// words are the same in every language.
QString displayDuration(int seconds);

} // namespace lumio
