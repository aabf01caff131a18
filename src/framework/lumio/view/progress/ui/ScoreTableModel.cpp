/*
 * Holds the score rows and sorts them in place, so a view's row number is an index into m_rows.
 * setRows and sortBy both call applySort inside a model reset, which makes attached views read
 * everything again. applySort picks a comparison for the column and feeds it keys that are, for
 * every column but the duration, the text that data shows.
 */
#include "framework/lumio/view/progress/ui/ScoreTableModel.h"

#include "platform/base/Numbers.h"

namespace lumio {

namespace {

/// A caption that begins with "set " in any case, such as "Set 10b": 10 and "b".
struct SetName {
    bool isSet = false;
    qlonglong number = 0;
    QString rest;

    explicit SetName(const QString& caption)
    {
        if (!caption.startsWith(u"set ", Qt::CaseInsensitive))
            return;
        isSet = true;
        // The digits start after the four characters of "set " and end before index 22, so at most
        // 18 are read and the number fits a qlonglong.
        qsizetype end = 4;
        while (end < caption.size() && caption[end].isDigit() && end < 22)
            ++end;
        number = caption.mid(4, end - 4).toLongLong();
        rest = caption.mid(4).toLower();
    }
};

} // namespace

// Captions of sets sort among the others as one block, in the place of "Set ", so that the order is total
// whatever the case of their first letters.
bool ScoreTableModel::unitLess(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() && !b.isEmpty();
    const SetName setA(a);
    const SetName setB(b);
    static const QString setAnchor = "Set ";
    const QString& anchorA = setA.isSet ? setAnchor : a;
    const QString& anchorB = setB.isSet ? setAnchor : b;
    if (anchorA != anchorB)
        return anchorA < anchorB;
    // Equal anchors without a set mean equal captions, because a caption equal to "Set " would
    // itself count as a set.
    if (!setA.isSet)
        return false;
    // The number decides first, then the lower-cased text after "set ", and last the caption
    // itself, which tells "Set 2" from "set 2".
    return std::tie(setA.number, setA.rest, a) < std::tie(setB.number, setB.rest, b);
}

bool ScoreTableModel::valueLess(const QString& a, const QString& b)
{
    const bool blankA = a.contains('-');
    const bool blankB = b.contains('-');
    if (blankA != blankB)
        return blankA;
    if (!blankA) {
        const double numberA = base::toNumber(a);
        const double numberB = base::toNumber(b);
        if (numberA != numberB)
            return numberA < numberB;
    }
    return a < b;
}

void ScoreTableModel::setRows(std::vector<Row> rows, std::function<QString(int)> durationText)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_durationText = std::move(durationText);
    applySort();
    endResetModel();
}

void ScoreTableModel::sortBy(int column)
{
    if (column < 0 || column >= COLUMN_COUNT)
        return;
    // Has to be worked out before m_sortColumn changes: a new column starts upwards, the same one
    // turns round.
    m_ascending = column != m_sortColumn || !m_ascending;
    m_sortColumn = column;
    beginResetModel();
    applySort();
    endResetModel();
}

void ScoreTableModel::applySort()
{
    if (m_sortColumn < 0)
        return;
    const auto key = [this](const Row& row) {
        // Durations sort by their seconds, since the words shown for them would not compare by
        // length.
        return m_sortColumn == DURATION ? QString::number(row.duration) : text(row, m_sortColumn);
    };
    const auto less = m_sortColumn == UNIT                                ? &ScoreTableModel::unitLess
                      : m_sortColumn == SCORE || m_sortColumn == DURATION ? &ScoreTableModel::valueLess
                                                                          : nullptr;
    std::ranges::stable_sort(m_rows, [&](const Row& a, const Row& b) {
        // Sorting downwards swaps the two keys instead of reversing the result, so rows with equal
        // keys keep the order they had before this sort.
        const QString keyA = key(m_ascending ? a : b);
        const QString keyB = key(m_ascending ? b : a);
        return less ? less(keyA, keyB) : keyA < keyB;
    });
}

int ScoreTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ScoreTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant ScoreTableModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return text(m_rows[index.row()], index.column());
}

QString ScoreTableModel::text(const Row& row, int column) const
{
    switch (column) {
    case UNIT:
        return row.unitCaption;
    case EXERCISE:
        return row.caption;
    case SCORE:
        return row.displayScore;
    case DURATION:
        return m_durationText ? m_durationText(row.duration) : QString::number(row.duration);
    default:
        // Dates sort by these 16 characters too, so rows that differ only after them count as
        // equal.
        return row.datetime.left(16);
    }
}

} // namespace lumio
