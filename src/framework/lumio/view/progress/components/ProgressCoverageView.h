#pragma once

#include "framework/lumio/view/progress/components/ProgressCourseView.h"

namespace lumio {

/// How much of one course the learner has done: its coverage, and a block for each unit with a mark for
/// each exercise. The practice zone is shown by its groups, a row each, with a small mark per exercise.
class ProgressCoverageView : public lumio::ProgressCourseView {
    Q_OBJECT
    QML_ELEMENT
    /// Records of `caption`, `practice` and `rows`. A row has `caption` and `state`, and in the practice
    /// zone also `marks`, each with `caption` and `state`. A state is "done", "todo" or "disabled".
    Q_PROPERTY(QVariantList units MEMBER m_units NOTIFY unitsChanged)

public:
    ProgressCoverageView() : ProgressCourseView("progressBarCoverage", "coverage") {}

signals:
    void unitsChanged();
    /// After each property pass.
    void updateComplete();

protected:
    void showCourse(const xml::Node& course) override;
    void onSkinAttached() override;
    void commitProperties() override;

private:
    QVariantList m_units;
};

} // namespace lumio
