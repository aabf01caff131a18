#pragma once

#include "framework/lumio/view/base/SharedCourseClass.h"
#include "framework/lumio/view/progress/components/ProgressCourseView.h"

namespace lumio {

/// How much of one course the learner has done: its coverage, and a block for each unit with a mark for
/// each exercise. The practice zone is shown by its groups, a row each, with a small mark per exercise.
///
/// The rows and marks take the colour of the course class last set on any coverage view, which outlives the
/// view: `ProgressCoverageView.horribleHackCourseClass`.
class ProgressCoverageView : public lumio::ProgressCourseView {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(lumio::SharedCourseClassAttached)
    /// Records of `unit`, a menu node for a `CoverageGroupRenderer` where `practice` is true, else for a
    /// `CoverageUnitRenderer`.
    Q_PROPERTY(QVariantList unitListCollection MEMBER m_unitListCollection NOTIFY unitListCollectionChanged)

public:
    ProgressCoverageView();

    /// The course class last set on any coverage view of `stage`; null before the first.
    static const QString& horribleHackCourseClass(ui::Stage& stage);
    static lumio::SharedCourseClassAttached* qmlAttachedProperties(QObject* object);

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
