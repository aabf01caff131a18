/*
 * Divides the learner's study time among the courses or units of the menu. Setting the type only
 * stores it and asks for a property pass; that pass picks the elements, adds up their durations
 * and builds one segment record for each. It does nothing until both a type and a menu are
 * present, so the two may arrive in either order. Segments, total and time text are announced
 * together by one signal, after all three are set.
 */
#include "framework/lumio/view/progress/components/ProgressAnalysisView.h"

#include "framework/lumio/view/progress/ui/DurationText.h"
#include "framework/lumio/view/progress/ui/StackedBarChart.h"
#include "framework/util/StringUtils.h"
#include "platform/base/Numbers.h"

#include <cmath>

namespace lumio {

void ProgressAnalysisView::setType(const QString& type)
{
    m_type = type;
    invalidateProperties();
}

void ProgressAnalysisView::onSkinAttached()
{
    LumioView::onSkinAttached();
    if (auto* chart = dynamic_cast<IStackedChart*>(part("stackedChart")))
        chart->setField("duration");
}

void ProgressAnalysisView::onViewCreationComplete()
{
    base::assign(this, m_instructionText, copy("analysisInstructionLabel1"),
                 &ProgressAnalysisView::instructionTextChanged);
}

xml::NodeList ProgressAnalysisView::analysedElements() const
{
    xml::NodeList courses = menu().elements("course");
    if (m_type != UNIT_BASED)
        return courses;
    // Units of all courses go into one flat list, course after course, so their shares are of the
    // whole time and not of their own course.
    xml::NodeList units;
    for (const xml::Node& course : courses)
        std::ranges::copy(course.descendants("unit"), std::back_inserter(units));
    return units;
}

void ProgressAnalysisView::commitProperties()
{
    LumioView::commitProperties();
    if (m_type.isEmpty() || !menu())
        return;

    const xml::NodeList elements = analysedElements();
    if (auto* chart = dynamic_cast<IStackedChart*>(part("stackedChart")))
        chart->setDataProvider(elements);
    // A duration that is not a number counts as zero, since a single NaN would otherwise spread to
    // the total and to every share.
    const auto seconds = [](const xml::Node& element) {
        const double value = base::toNumber(element.attribute("duration"));
        return std::isnan(value) ? 0.0 : value;
    };
    m_totalDuration = 0;
    for (const xml::Node& element : elements)
        m_totalDuration += seconds(element);

    m_segments.clear();
    for (const xml::Node& element : elements) {
        // A total of zero gives shares of zero instead of a division by zero. With durations 90
        // and 270 the total is 360, the shares are 0.25 and 0.75, and the percentages 25 and 75.
        // Each percentage is rounded on its own, so they need not add up to 100.
        const double share = m_totalDuration > 0 ? seconds(element) / m_totalDuration : 0;
        const QString courseClass = element.attribute("class");
        m_segments.append(QVariantMap{{"courseClass", courseClass},
                                      {"caption", element.hasName("course")
                                                      ? copy(util::StringUtils::capitalize(courseClass))
                                                      : element.attribute("caption")},
                                      {"share", share},
                                      {"percent", base::roundToInt(100 * share)},
                                      {"time", displayDuration(static_cast<int>(seconds(element)))}});
    }
    // The cast drops the remainder: 119 seconds read as 1 minute.
    m_timeText = copy("analysisTime", {{"x", static_cast<int>(m_totalDuration / 60)}});
    emit segmentsChanged();
}

} // namespace lumio
