#pragma once

#include <QString>

namespace common {

/// Where in the menu a run starts, by the ids of the menu's elements. Empty ids are not named.
struct DirectStart {
    QString courseID;
    QString unitID;
    QString exerciseID;
    QString groupID;
    /// The position came from the learning-management host.
    bool scorm = false;

    /// True when there is no direct start. A learning-management launch always is one.
    bool isEmpty() const { return *this == DirectStart(); }
    bool operator==(const DirectStart&) const = default;
};

} // namespace common
