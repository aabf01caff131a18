/*
 * Keeps a tab filled for one course of the menu. A new course class or a newly delivered menu only
 * raises a flag; the property pass then fills the course bar, finds the course, sets the figure
 * bar and hands the course to showCourse of the derived view. A choice on the course bar is merely
 * emitted as courseSelect, and the tab itself changes only when setCourseClass is called.
 */
#include "framework/lumio/view/progress/components/ProgressCourseView.h"

#include "framework/lumio/view/progress/ui/ProgressBarRenderer.h"
#include "framework/lumio/view/progress/ui/ProgressCourseButtonBar.h"
#include "framework/util/StringUtils.h"
#include "platform/base/Numbers.h"

namespace lumio {

ProgressCourseView::ProgressCourseView(QString barCopyId, QString attribute)
    : m_barCopyId(std::move(barCopyId)), m_attribute(std::move(attribute))
{
}

void ProgressCourseView::setCourseClass(const QString& courseClass)
{
    // Qt treats a null and an empty string as equal, so nullness is compared too: going from null
    // to "" still counts as a change.
    if (courseClass == m_courseClass && courseClass.isNull() == m_courseClass.isNull())
        return;
    m_courseClass = courseClass;
    m_courseChanged = true;
    invalidateProperties();
    emit courseClassChanged();
}

void ProgressCourseView::onSkinAttached()
{
    LumioView::onSkinAttached();
    m_courseBar = part<ProgressCourseButtonBar>("progressCourseButtonBar");
    if (m_courseBar) {
        base::on(m_courseBar, &ProgressCourseButtonBar::change, this,
                 [this] { emit courseSelect(m_courseBar->selectedCourseClass().toLower()); });
    }
}

void ProgressCourseView::setCopyProvider(const common::CopyProvider* provider)
{
    LumioView::setCopyProvider(provider);
    // A pass that ran without a provider left the flag raised, and this new pass picks that work
    // up.
    invalidateProperties();
}

void ProgressCourseView::updateViewFromXHTML(const std::shared_ptr<textLayout::XHTML>&)
{
    // Each showing delivers the menu again, and the tab is filled anew from it, whoever is signed in now.
    m_courseChanged = true;
}

void ProgressCourseView::commitProperties()
{
    LumioView::commitProperties();
    const xml::Node menu = this->menu();
    if (!m_courseChanged || !menu || !copyProvider())
        return;
    // Lowered only after the checks above, so a change that comes before the menu or the copy
    // provider is kept for a later pass.
    m_courseChanged = false;

    if (m_courseBar)
        m_courseBar->setCourses(menu.elements("course"));

    // The first course of the class wins; without a match the node stays null and is passed on
    // like that, so showCourse must cope with it.
    xml::Node course;
    for (const xml::Node& candidate : menu.elements("course")) {
        if (candidate.attribute("class") == m_courseClass) {
            course = candidate;
            break;
        }
    }
    if (auto* bar = part<ProgressBarRenderer>("progressBar")) {
        const QString courseName = copy(util::StringUtils::capitalize(m_courseClass));
        bar->setValue(copy(m_barCopyId, {{"course", courseName}}),
                      base::toNumber(course.attribute(m_attribute)));
    }
    showCourse(course);
    if (m_courseBar)
        m_courseBar->setCourseClass(m_courseClass);
}

} // namespace lumio
