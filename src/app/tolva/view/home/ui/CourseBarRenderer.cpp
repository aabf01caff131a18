/*
 * Shows one course's coverage as a bar and a caption. setMenu looks the course up and starts the
 * growth of the bar, while the text gives the final figure at once.
 */
#include "app/tolva/view/home/ui/CourseBarRenderer.h"

#include "app/tolva/view/MenuQueries.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Tweens.h"

namespace tolva {

using namespace std::chrono_literals;

void CourseBarRenderer::setMenu(const xml::Node& menu)
{
    m_hasMenu = static_cast<bool>(menu);
    // Forgetting the old value first makes a course that the new menu lacks count as hidden.
    m_coverage.reset();
    if (const xml::Node course = findCourse(menu, m_courseClass)) {
        m_coverage = base::toInt(course.attribute("coverage"));
        stage().tweens().addTween(*this, {{"percentWidth", *m_coverage}},
                                  {.time = 2s, .transition = "easeOutSine"});
    }
    emit textChanged();
}

QString CourseBarRenderer::text() const
{
    if (!m_hasMenu)
        return {};
    if (isHidden())
        return m_courseCaption + " is hidden";
    // Past both checks there is a menu with this course, so m_coverage holds a value.
    return m_courseCaption + ' ' + copy("overallCoverage") + ' ' + base::numberToString(*m_coverage) + '%';
}

} // namespace tolva
