#pragma once

#include "framework/lumio/view/progress/components/ProgressCourseView.h"
#include "framework/lumio/view/progress/ui/ScoreTableModel.h"

namespace lumio {

/// Every score of one course, in a grid that sorts by a tap on a heading, under the course's average.
class ProgressScoreView : public lumio::ProgressCourseView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* tableDataProvider READ tableDataProvider CONSTANT)
    Q_PROPERTY(QStringList columnTitles MEMBER m_columnTitles NOTIFY columnTitlesChanged)
    Q_PROPERTY(int sortColumn READ sortColumn NOTIFY sortChanged)
    Q_PROPERTY(bool sortAscending READ isSortAscending NOTIFY sortChanged)
    Q_PROPERTY(bool noScores MEMBER m_noScores NOTIFY noScoresChanged)

public:
    ProgressScoreView() : ProgressCourseView("progressBarScore", "averageScore") {}

    ScoreTableModel* tableDataProvider() { return &m_rows; }
    int sortColumn() const { return m_rows.sortColumn(); }
    bool isSortAscending() const { return m_rows.isAscending(); }
    /// A tap on a heading.
    Q_INVOKABLE void sortBy(int column);

    void onViewCreationComplete() override;

signals:
    void columnTitlesChanged();
    void sortChanged();
    void noScoresChanged();

protected:
    void showCourse(const xml::Node& course) override;

private:
    ScoreTableModel m_rows;
    QStringList m_columnTitles;
    bool m_noScores = true;
};

} // namespace lumio
