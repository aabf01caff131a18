#pragma once

#include "platform/ui/SkinnableComponent.h"

namespace tolva {

/// The course wheel. A tap only asks for a course; the wheel turns when it is given one.
///
/// Skin parts: `imageGroup`, and for each course class a button of that name and a picture, "readingImage".
class CourseSelector : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString courseClass MEMBER m_courseClass NOTIFY courseClassChanged)
    /// The course whose button is in front, or on its way there.
    Q_PROPERTY(QString frontCourse READ frontCourse NOTIFY frontCourseChanged)
    Q_PROPERTY(QStringList disabledCourses MEMBER m_disabledCourses NOTIFY disabledCoursesChanged)
    /// On a tablet the picture does not spin and nothing reacts to hovering.
    Q_PROPERTY(bool tabletMode MEMBER m_tabletMode NOTIFY tabletModeChanged)

public:
    CourseSelector();

    QString frontCourse() const;

signals:
    // A tap on a course's button; the skin raises them.
    void readingSelected();
    void listeningSelected();
    void speakingSelected();
    void writingSelected();
    void courseClassChanged();
    void frontCourseChanged();
    void disabledCoursesChanged();
    void tabletModeChanged();

protected:
    void onSkinAttached() override;
    void commitProperties() override;

private:
    /// The class of the course that stands `slot` places behind the front one.
    QString courseInSlot(int slot) const;
    void moveButtons(int places);
    void fadePictures();

    QString m_courseClass;
    QStringList m_disabledCourses;
    bool m_tabletMode = false;
    int m_front = 0;
    bool m_turning = false;
};

} // namespace tolva
