#pragma once

#include "framework/lumio/view/base/LumioView.h"

namespace lumio {

/// How the learner's time divides between the courses: one bar of a segment per course, a box per course
/// and the total in whole minutes.
class ProgressAnalysisView : public lumio::LumioView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY segmentsChanged)
    /// Records of `courseClass`, `caption`, `share` (0 to 1 of the bar), `percent` and `time`, in menu order.
    Q_PROPERTY(QVariantList segments MEMBER m_segments NOTIFY segmentsChanged)
    Q_PROPERTY(double totalDuration READ totalDuration NOTIFY segmentsChanged)
    Q_PROPERTY(QString timeText MEMBER m_timeText NOTIFY segmentsChanged)
    Q_PROPERTY(QString instructionText MEMBER m_instructionText NOTIFY instructionTextChanged)

public:
    static constexpr char COURSE_BASED[] = "progressanalysisview/course_based";
    static constexpr char UNIT_BASED[] = "progressanalysisview/unit_based";

    const QString& type() const { return m_type; }
    void setType(const QString& type);
    double totalDuration() const { return m_totalDuration; }

    void onViewCreationComplete() override;

signals:
    void segmentsChanged();
    void instructionTextChanged();

protected:
    void onSkinAttached() override;
    void commitProperties() override;

private:
    xml::NodeList analysedElements() const;

    QString m_type;
    QVariantList m_segments;
    double m_totalDuration = 0;
    QString m_timeText;
    QString m_instructionText;
};

} // namespace lumio
