#pragma once

#include "framework/lumio/vo/transforms/XmlTransform.h"

namespace lumio {

/// Writes the progress counters (`coverage`, `averageScore`, `duration` and others) on the menu's courses,
/// units and nested items.
class ProgressSummaryTransform final : public XmlTransform {
public:
    /// With an id it only adds that exercise's last score to the counters above it.
    explicit ProgressSummaryTransform(double exerciseID = -1)
        : XmlTransform("ProgressSummaryTransform"), m_exerciseID(exerciseID)
    {
    }

    void transform(const xml::Node& document) override;

private:
    double m_exerciseID;
};

} // namespace lumio
