#pragma once

#include "platform/xml/Node.h"

#include <QPointF>

#include <optional>

namespace lumio {

/// Bubbles up from a list entry when the learner chooses a menu item.
struct ExerciseEvent {
    QString hrefFilename;
    xml::Node node;
    /// The attribute of `node` that holds the file.
    QString attribute = "href";
    /// Where the learner tapped, in stage coordinates.
    std::optional<QPointF> globalPoint;
};

} // namespace lumio
