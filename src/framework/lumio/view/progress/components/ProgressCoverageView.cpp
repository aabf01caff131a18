/*
 * Lists the units of the current course for the coverage tab and publishes its course class on the
 * stage, where other objects can read it without knowing the view. The base class finds the course
 * and calls showCourse from its property pass.
 */
#include "framework/lumio/view/progress/components/ProgressCoverageView.h"

#include "platform/base/Connect.h"

namespace lumio {

namespace {

// The type itself is the key to the shared value: the constructor writes, and the static getter
// and the attached object read, under this same type, so all three must keep using it.
struct CoverageCourseClass : SharedCourseClass {};

} // namespace

ProgressCoverageView::ProgressCoverageView() : ProgressCourseView("progressBarCoverage", "coverage")
{
    // Only a class that differs from the current one is announced.
    base::on(this, &ProgressCourseView::courseClassChanged, this,
             [this] { stage().shared<CoverageCourseClass>().setValue(courseClass()); });
}

const QString& ProgressCoverageView::horribleHackCourseClass(ui::Stage& stage)
{
    return stage.shared<CoverageCourseClass>().value();
}

SharedCourseClassAttached* ProgressCoverageView::qmlAttachedProperties(QObject* object)
{
    return SharedCourseClassAttached::attach<CoverageCourseClass>(object);
}

void ProgressCoverageView::showCourse(const xml::Node& course)
{
    // Emptied first, or the units of the previous course would stay in front of the new ones.
    m_unitListCollection.clear();
    // The practice zone is shown by its groups, every other unit by its exercises.
    for (const xml::Node& unit : course.elements("unit"))
        m_unitListCollection.append(QVariantMap{{"unit", QVariant::fromValue(unit)},
                                                {"practice", unit.attribute("class") == "practice-zone"}});
    emit unitListCollectionChanged();
}

void ProgressCoverageView::onSkinAttached()
{
    ProgressCourseView::onSkinAttached();
    for (const char* label :
         {"completeLabel", "notCompleteLabel", "othersLabel", "coverageInstructionLabel"}) {
        if (QQuickItem* part = this->part(label))
            part->setProperty("text", copy(label));
    }
}

void ProgressCoverageView::commitProperties()
{
    ProgressCourseView::commitProperties();
    // Emitted even when the base pass returned early with nothing to fill. ProgressView counts on
    // this: it ignores the first signal and hides its busy indicator on the next.
    emit updateComplete();
}

} // namespace lumio
