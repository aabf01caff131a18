#pragma once

#include "framework/lumio/view/base/LumioView.h"
#include "platform/amf/Value.h"

namespace components {
class SpinnerDropDownList;
}

namespace lumio {

/// The learner's average in each course beside everyone's, worldwide or in one country, two columns a course.
class ProgressCompareView : public lumio::LumioView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList countryDataProvider MEMBER m_countries NOTIFY countriesChanged)
    Q_PROPERTY(QString country MEMBER m_country NOTIFY countriesChanged)
    /// Records of `courseClass`, `caption`, `axisLabel` (the caption as the menu gives it), `myAverageScore`,
    /// `everyoneAverageScore` and `everyoneCount`.
    Q_PROPERTY(QVariantList chartData MEMBER m_chartData NOTIFY chartChanged)
    Q_PROPERTY(QString everyoneLegend MEMBER m_everyoneLegend NOTIFY chartChanged)
    Q_PROPERTY(bool isPlatformTablet MEMBER isPlatformTablet CONSTANT)

public:
    /// The result of "getEveryoneSummary": by course id, `AverageScore` and `Count`. Null counts as empty.
    void setEveryoneCourseSummaries(const amf::Value& summaries);

    void onViewCreationComplete() override;

    /// The mediator sets these before the view is complete.
    QString userCountry;
    bool isPlatformTablet = false;

signals:
    /// Everyone's averages in the country that this entry names are wanted.
    void countrySelect(const QString& country);
    void countriesChanged();
    void chartChanged();

protected:
    void onSkinAttached() override;
    void commitProperties() override;

private:
    void onCountryChange();

    components::SpinnerDropDownList* m_chooser = nullptr;
    QStringList m_countries;
    QString m_country;
    QVariantList m_chartData;
    QString m_everyoneLegend;
    std::optional<amf::Value> m_summaries;
};

} // namespace lumio
