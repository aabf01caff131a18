#pragma once

#include <QString>

namespace common {

/// A position in a title, read from dotted ids such as an exercise UID. A part that is not a number
/// above 0 stays empty.
struct Bookmark {
    explicit Bookmark(const QString& dotted = {});

    /// "ex:" and the exercise, else "unit:" and the unit, else empty.
    QString startingPoint() const;
    QString uid() const;

    QString title;
    QString course;
    QString unit;
    QString exercise;
};

} // namespace common
