/*
 * Splits dotted ids into title, course, unit and exercise, and joins them again for the menu or as
 * a uid.
 */
#include "framework/common/vo/content/Bookmark.h"

#include "platform/base/Numbers.h"

namespace common {

namespace {

// Sections past the end come back empty, so "12.34" fills the title and the course and leaves the
// unit and the exercise empty.
QString part(const QString& dotted, int position)
{
    const QString text = dotted.section('.', position, position);
    return base::toNumber(text) > 0 ? text : QString();
}

} // namespace

Bookmark::Bookmark(const QString& dotted)
    : title(part(dotted, 0)), course(part(dotted, 1)), unit(part(dotted, 2)), exercise(part(dotted, 3))
{
}

QString Bookmark::startingPoint() const
{
    if (!exercise.isEmpty())
        return "ex:" + exercise;
    return unit.isEmpty() ? QString() : "unit:" + unit;
}

QString Bookmark::uid() const
{
    QString result = title;
    for (const QString& id : {course, unit, exercise}) {
        if (!id.isEmpty())
            result += '.' + id;
    }
    return result;
}

} // namespace common
