#pragma once

#include "platform/xml/Node.h"

#include <QAbstractTableModel>

namespace lumio {

/// The rows of the scores grid: unit or group, exercise, score, time taken, and date and time. Sorting
/// keeps the order that the grid's headings promise, and is stable, so that equal rows stay in menu order.
class ScoreTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { UNIT, EXERCISE, SCORE, DURATION, DATE, COLUMN_COUNT };

    struct Row {
        QString unitCaption;
        QString caption;
        QString displayScore;
        int duration = 0;
        QString datetime;
    };

    /// In the order given; a sort that was chosen before is applied again.
    void setRows(std::vector<Row> rows, std::function<QString(int)> durationText);
    bool isEmpty() const { return m_rows.empty(); }

    /// -1 while the rows are in menu order.
    int sortColumn() const { return m_sortColumn; }
    bool isAscending() const { return m_ascending; }
    /// The first tap sorts a column upwards, the next one down again.
    void sortBy(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    /// The unit order: empty captions first; "Set 2" before "Set 10".
    static bool unitLess(const QString& a, const QString& b);
    /// The score and time order: "---" first, then by value.
    static bool valueLess(const QString& a, const QString& b);

private:
    QString text(const Row& row, int column) const;
    void applySort();

    std::vector<Row> m_rows;
    std::function<QString(int)> m_durationText;
    int m_sortColumn = -1;
    bool m_ascending = true;
};

} // namespace lumio
