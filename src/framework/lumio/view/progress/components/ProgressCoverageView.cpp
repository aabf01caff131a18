#include "framework/lumio/view/progress/components/ProgressCoverageView.h"

namespace lumio {

void ProgressCoverageView::showCourse(const xml::Node& course)
{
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
    emit updateComplete();
}

} // namespace lumio
