#pragma once

#include "platform/xml/Node.h"

#include <QObject>
#include <QStringList>

/// What the home and zone screens read from the menu.
namespace tolva {

/// The first course of that class, such as "reading"; null when there is none.
xml::Node findCourse(const xml::Node& menu, const QString& courseClass);

QStringList disabledCourseClasses(const xml::Node& menu);

/// The items of a course's units of one class, such as "question-zone", in document order.
xml::NodeList zoneItems(const xml::Node& course, const QString& unitClass);

/// A practice group or an exercise, as a list shows it.
struct MenuRow {
    Q_GADGET
    Q_PROPERTY(QString caption MEMBER caption CONSTANT)
    Q_PROPERTY(bool enabled MEMBER enabled CONSTANT)
    Q_PROPERTY(bool done MEMBER done CONSTANT)
    Q_PROPERTY(int difficulty MEMBER difficulty CONSTANT)

public:
    static MenuRow of(const xml::Node& node);

    QString caption;
    bool enabled = false;
    bool done = false;
    int difficulty = 0;
};

} // namespace tolva
