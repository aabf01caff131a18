#pragma once

#include <QString>

#include <functional>

namespace lumio {

/// A time taken as the progress tabs show it: "<1 min", "2 mins", "1 hr 1 min"; "---" for none. `word`
/// gives the unit words by their copy ids: "minUnit", "minsUnit", "hrUnit" and "hrsUnit".
QString durationText(int seconds, const std::function<QString(const QString&)>& word);

} // namespace lumio
