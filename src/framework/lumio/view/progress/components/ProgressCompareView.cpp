/*
 * Sets the learner's average in each course beside everyone's in the chosen country. Once created,
 * the view builds the country list and emits countrySelect for the first entry; the answer comes
 * back through setEveryoneCourseSummaries. The next property pass that has both an answer and a
 * menu merges them into chart records and uses the answer up.
 */
#include "framework/lumio/view/progress/components/ProgressCompareView.h"

#include "framework/components/SpinnerDropDownList.h"

namespace lumio {

void ProgressCompareView::setEveryoneCourseSummaries(const amf::Value& summaries)
{
    m_summaries = summaries;
    invalidateProperties();
}

void ProgressCompareView::onSkinAttached()
{
    LumioView::onSkinAttached();
    m_chooser = part<components::SpinnerDropDownList>("countrySelection");
    if (m_chooser)
        base::on(m_chooser, &components::SpinnerDropDownList::change, this, [this] { onCountryChange(); });
    for (const char* label : {"compareInstructionLabel", "chartCaptionLabel", "myScoreLegendLabel"}) {
        if (QQuickItem* part = this->part(label))
            part->setProperty("text", copy(label));
    }
}

void ProgressCompareView::onViewCreationComplete()
{
    m_country = copy("worldwide");
    // Worldwide comes first, so index 0 below selects it, then the learner's own country if one is
    // set, then the general list. With "France" set and a list of "Chile|Peru", the split gives
    // Worldwide, France, Chile, Peru.
    QString entries = m_country + '|';
    if (!userCountry.isEmpty())
        entries += userCountry + '|';
    m_countries = (entries + copy("countryList")).split('|');
    emit countriesChanged();

    if (m_chooser) {
        m_chooser->setItems(m_countries);
        m_chooser->setSelectedIndex(0);
        emit countrySelect(m_chooser->selectedItem());
    } else {
        emit countrySelect(m_country);
    }
}

void ProgressCompareView::onCountryChange()
{
    // A negative index means nothing is selected; the last country then stays in force and no new
    // question is asked.
    if (m_chooser->selectedIndex() < 0)
        return;
    m_country = m_chooser->selectedItem();
    emit countriesChanged();
    emit countrySelect(m_country);
}

void ProgressCompareView::commitProperties()
{
    LumioView::commitProperties();
    const xml::Node menu = this->menu();
    if (!m_summaries || !menu)
        return;

    m_chartData.clear();
    for (const xml::Node& course : menu.elements("course")) {
        // The menu decides which courses appear. A course without an entry, or an answer that is
        // no object, still gets its record, with an average of 0 and a count of 1.
        const amf::Value& entry =
            m_summaries->isObject() ? (*m_summaries)[course.attribute("id")] : amf::Value();
        const bool known = entry.isObject();
        m_chartData.append(QVariantMap{
            {"courseClass", course.attribute("class")},
            {"caption", copy(course.attribute("caption"))},
            {"axisLabel", course.attribute("caption")},
            {"myAverageScore", course.attribute("averageScore").toDouble()},
            {"everyoneAverageScore", known ? entry["AverageScore"].toNumber() : 0.0},
            {"everyoneCount", known ? entry["Count"].toNumber() : 1.0},
        });
    }
    // Dropping the answer keeps later property passes from rebuilding the chart; it stays as it is
    // until the next answer arrives.
    m_summaries.reset();
    m_everyoneLegend = copy("everyoneScoreLegendLabel", {{"country", m_country}});
    emit chartChanged();
}

} // namespace lumio
