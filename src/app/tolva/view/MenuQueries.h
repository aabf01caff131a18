#pragma once

#include "platform/xml/Node.h"

#include <QObject>
#include <QStringList>
#include <QVariant>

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
    /// Of a practice group: the exercise node, in a variant, whose difficulty the group shows.
    Q_PROPERTY(QVariant difficultyExercise MEMBER difficultyExercise CONSTANT)

public:
    static MenuRow of(const xml::Node& node);

    QString caption;
    bool enabled = false;
    bool done = false;
    QVariant difficultyExercise;
};

} // namespace tolva
