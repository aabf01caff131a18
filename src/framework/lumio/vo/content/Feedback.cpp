/*
 * Reads window sizes, titles and the feedback threshold from XML attributes, turning unusable
 * sizes into unset ones.
 */
#include "framework/lumio/vo/content/Feedback.h"

#include "platform/base/Numbers.h"

#include <cmath>

namespace lumio {

std::optional<double> WindowContent::size(QAnyStringView attribute) const
{
    const double value = base::toNumber(m_xml.attribute(attribute));
    return value == 0 || std::isnan(value) ? std::nullopt : std::optional(value);
}

std::optional<QString> Feedback::title() const
{
    return xml().hasAttribute("title") ? std::optional(xml().attribute("title")) : std::nullopt;
}

double Feedback::min() const
{
    QString percentage = xml().attribute("min");
    // Drops the last character, the percent sign, before parsing: "75%" gives 75.
    percentage.chop(1);
    return base::toNumber(percentage);
}

QString Hint::title() const
{
    const QString title = xml().attribute("title");
    // A missing and an empty title both fall back to the default.
    return title.isEmpty() ? "Hint" : title;
}

} // namespace lumio
