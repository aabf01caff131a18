#pragma once

#include <QHash>
#include <QString>

namespace xml {

/// Counts how much text the entities of a document expand to, without expanding them.
///
/// Qt's reader expands an internal entity wherever it is used and hands over the whole text between two tags,
/// or all the attributes of an element, at once. A few kilobytes of references can so become gigabytes before
/// anything sees them. The census reads the declarations of the internal subset (also those that a parameter
/// entity brings) and the references outside it, and answers false as soon as the expansion passes `budget`
/// characters. It reads no markup but that: the reader still judges whether the document is well formed.
class EntityCensus {
public:
    EntityCensus(QStringView document, qsizetype budget) : m_document(document), m_budget(budget) {}

    /// Whether the entities stay within the budget.
    bool fits();

private:
    /// Answers where the subset ends.
    qsizetype readSubset(QStringView subset, int depth);
    qsizetype readDeclaration(QStringView rest);
    qsizetype readAttributeList(QStringView rest);
    void readBody(QStringView body);
    /// Characters, references included, that `text` stands for once every entity in it is expanded.
    qsizetype expandedSize(QStringView text, int depth);
    qsizetype entitySize(const QString& name, int depth);
    void spend(qsizetype characters) { m_spent += characters; }
    bool isOver() const { return m_spent > m_budget; }

    QStringView m_document;
    const qsizetype m_budget;
    qsizetype m_spent = 0;
    QHash<QString, QString> m_general;
    QHash<QString, QString> m_parameter;
    /// Memoised sizes; -1 while an entity is being measured, which breaks cycles for the reader to refuse.
    QHash<QString, qsizetype> m_sizes;
};

} // namespace xml
