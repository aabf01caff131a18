/*
 * Builds a record for each course node and keeps the selection as an index into those records. The
 * courses and the wanted class may come in either order: both setters call selectWantedCourse,
 * which acts once it has the two. Selections by code and by the learner meet in setSelectedIndex,
 * but select alone emits change.
 */
#include "framework/lumio/view/progress/ui/ProgressCourseButtonBar.h"

#include "framework/util/StringUtils.h"
#include "platform/base/Connect.h"

namespace lumio {

void ProgressCourseButtonBar::setCourses(const xml::NodeList& courses)
{
    m_items.clear();
    for (const xml::Node& course : courses) {
        const QString courseClass = course.attribute("class");
        m_items.append(QVariantMap{{"courseClass", courseClass},
                                   {"label", copy(util::StringUtils::capitalize(courseClass))}});
    }
    m_hasCourses = true;
    emit itemsChanged();
    // A new list keeps the selected button where there still is one.
    setSelectedIndex(
        m_items.isEmpty() ? -1 : (m_selectedIndex < m_items.size() ? std::max(0, m_selectedIndex) : 0));
    selectWantedCourse();
}

void ProgressCourseButtonBar::setCourseClass(const QString& courseClass)
{
    m_wantedCourseClass = courseClass;
    m_isCourseClassPending = true;
    selectWantedCourse();
}

void ProgressCourseButtonBar::selectWantedCourse()
{
    // A class that comes before the courses waits for them.
    if (!m_isCourseClassPending || !m_hasCourses)
        return;
    // The wish is spent here, found or not, so a later list does not pull the selection back to
    // it.
    m_isCourseClassPending = false;
    const auto found = std::ranges::find_if(m_items, [&](const QVariant& item) {
        return item.toMap().value("courseClass") == m_wantedCourseClass;
    });
    if (found != m_items.end())
        setSelectedIndex(static_cast<int>(found - m_items.begin()));
}

QString ProgressCourseButtonBar::selectedCourseClass() const
{
    // With an index of -1 the lookup gives an invalid QVariant, and the result is an empty string.
    return m_items.value(m_selectedIndex).toMap().value("courseClass").toString();
}

void ProgressCourseButtonBar::select(int index)
{
    if (index < 0 || index >= m_items.size() || index == m_selectedIndex)
        return;
    setSelectedIndex(index);
    emit change();
}

void ProgressCourseButtonBar::setSelectedIndex(int index)
{
    base::assign(this, m_selectedIndex, index, &ProgressCourseButtonBar::selectedIndexChanged);
}

} // namespace lumio
