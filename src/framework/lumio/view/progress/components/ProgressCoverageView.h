#pragma once

#include "framework/lumio/view/progress/components/ProgressCourseView.h"

namespace lumio {

/// How much of one course the learner has done: its coverage, and a block for each unit with a mark for
/// each exercise. The practice zone is shown by its groups, a row each, with a small mark per exercise.
class ProgressCoverageView : public lumio::ProgressCourseView {
    Q_OBJECT
    QML_ELEMENT
    /// Records of `unit`, a menu node for a `CoverageGroupRenderer` where `practice` is true, else for a
    /// `CoverageUnitRenderer`.
    Q_PROPERTY(QVariantList unitListCollection MEMBER m_unitListCollection NOTIFY unitListCollectionChanged)

public:
    ProgressCoverageView() : ProgressCourseView("progressBarCoverage", "coverage") {}

signals:
    void unitListCollectionChanged();
    /// After each property pass.
    void updateComplete();

protected:
    void showCourse(const xml::Node& course) override;
    void onSkinAttached() override;
    void commitProperties() override;

private:
    QVariantList m_unitListCollection;
};

} // namespace lumio
