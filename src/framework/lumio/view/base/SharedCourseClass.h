#pragma once

#include "platform/ui/Stage.h"

#include <QPointer>
#include <QQmlEngine>

namespace lumio {

/// A course class that all views of one class share for the life of the stage, such as that of the course
/// last set on any zone screen. The class keeps it in its shared state under a type of its own,
/// `struct ZoneCourseClass : SharedCourseClass {}`, and skins read it through the class, as
/// `ZoneView.horribleHackCourseClass`.
class SharedCourseClass : public QObject {
    Q_OBJECT

public:
    const QString& value() const { return m_value; }
    /// Null and the empty text differ.
    void setValue(const QString& value);

signals:
    void changed();

private:
    QString m_value;
};

/// What an item of a skin sees of one view class's shared course class: that of the stage that the item is
/// on, and null while it is on none. A view class makes it its attached object:
///
///     QML_ATTACHED(lumio::SharedCourseClassAttached)
///     static SharedCourseClassAttached* qmlAttachedProperties(QObject* object)
///     {
///         return SharedCourseClassAttached::attach<ZoneCourseClass>(object);
///     }
class SharedCourseClassAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString horribleHackCourseClass READ value NOTIFY changed)

public:
    using Lookup = SharedCourseClass& (*)(ui::Stage& stage);

    SharedCourseClassAttached(QQuickItem& item, Lookup lookup);

    /// Null for an object that is not an item, which QML reports as an error of the skin that asked.
    template <class State>
    static SharedCourseClassAttached* attach(QObject* object)
    {
        return attach(object, [](ui::Stage& stage) -> SharedCourseClass& { return stage.shared<State>(); });
    }
    static SharedCourseClassAttached* attach(QObject* object, Lookup lookup);

    QString value() const { return m_shared ? m_shared->value() : QString(); }

signals:
    void changed();

private:
    void follow();

    QQuickItem& m_item;
    Lookup m_lookup;
    QPointer<SharedCourseClass> m_shared;
    QMetaObject::Connection m_connection;
};

} // namespace lumio
