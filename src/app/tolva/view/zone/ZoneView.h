#pragma once

#include "app/tolva/view/ScreenView.h"
#include "framework/lumio/view/base/SharedCourseClass.h"

namespace ui {
class TabbedViewNavigator;
}

namespace tolva {

/// One course: the wheel that changes it, and its four sections as tabs.
///
/// Skins read the class of the course last set on any zone screen, which outlives each screen, as
/// `ZoneView.horribleHackCourseClass`.
class ZoneView : public tolva::ScreenView {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(lumio::SharedCourseClassAttached)
    Q_PROPERTY(QString courseClass READ courseClass NOTIFY courseChanged)
    Q_PROPERTY(QString courseName READ courseName NOTIFY courseChanged)
    Q_PROPERTY(QStringList disabledCourses MEMBER m_disabledCourses NOTIFY disabledCoursesChanged)
    Q_PROPERTY(bool selectorVisible MEMBER m_selectorVisible NOTIFY selectorVisibleChanged)

public:
    const xml::Node& course() const { return m_course; }
    /// Also sets the class that all zone screens of the stage share.
    void setCourse(const xml::Node& course);
    /// The class of the course last set on any zone screen of `stage`; null when that was none.
    static const QString& horribleHackCourseClass(ui::Stage& stage);
    static lumio::SharedCourseClassAttached* qmlAttachedProperties(QObject* object);
    QString courseClass() const { return m_course.attribute("class"); }
    QString courseName() const;

    void setSelectorInforButtonVisible(bool visible);

    // The mediator sets these before the skin is made.
    /// The configuration names a direct start.
    bool isDirectLinkStart = false;
    /// The start names this course alone. One that names a unit or an exercise locks the sections of the
    /// units that it disabled.
    bool isCourseDirectLink = false;

signals:
    void courseSelect(const xml::Node& course);
    void courseChanged();
    void disabledCoursesChanged();
    void selectorVisibleChanged();

protected:
    void onSkinAttached() override;
    void commitProperties() override;
    void updateViewFromXHTML(const std::shared_ptr<textLayout::XHTML>& xhtml) override;

private:
    void onCourseSelected(const QString& courseClass);
    void lockSections();

    ui::TabbedViewNavigator* m_sectionNavigator = nullptr;
    xml::Node m_course;
    bool m_courseChanged = false;
    QStringList m_disabledCourses;
    bool m_selectorVisible = true;
};

} // namespace tolva
