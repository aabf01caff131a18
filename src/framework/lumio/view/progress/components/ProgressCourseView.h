#pragma once

#include "framework/lumio/view/base/LumioView.h"

namespace lumio {

class ProgressBarRenderer;
class ProgressCourseButtonBar;

/// The base of the tabs that report on one course at a time, with a course bar to choose it and a bar
/// with one of its figures. The choice is shared: the mediator keeps it in the data proxy.
class ProgressCourseView : public lumio::LumioView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The coverage and scores tabs are its kinds")
    Q_PROPERTY(QString courseClass READ courseClass NOTIFY courseClassChanged)

public:
    const QString& courseClass() const { return m_courseClass; }
    /// The same class again changes nothing until the menu is delivered anew.
    void setCourseClass(const QString& courseClass);

signals:
    /// The learner chose this course, in lower case.
    void courseSelect(const QString& courseClass);
    void courseClassChanged();

protected:
    /// `barCopyId` names the bar's caption, and `attribute` the course's figure that it shows.
    ProgressCourseView(QString barCopyId, QString attribute);

    /// Fills the tab for the course, which is null when the menu has none of that class.
    virtual void showCourse(const xml::Node& course) = 0;

    void onSkinAttached() override;
    void setCopyProvider(const common::CopyProvider* provider) override;
    void updateViewFromXHTML(const std::shared_ptr<textLayout::XHTML>& xhtml) override;
    void commitProperties() override;

private:
    QString m_barCopyId;
    QString m_attribute;
    QString m_courseClass;
    bool m_courseChanged = false;
    ProgressCourseButtonBar* m_courseBar = nullptr;
};

} // namespace lumio
