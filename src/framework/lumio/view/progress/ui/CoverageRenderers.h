#pragma once

#include "platform/ui/SkinnableComponent.h"
#include "platform/xml/Node.h"

namespace lumio {

/// The block of one unit on the coverage tab: its caption and a row for each exercise, which is "done",
/// "todo" or "disabled". Rows are records of `caption` and `state`.
class CoverageUnitRenderer : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    /// A menu `unit` node in a variant; anything else empties the block.
    Q_PROPERTY(QVariant unit READ unit WRITE setUnit NOTIFY unitChanged)
    Q_PROPERTY(QString heading READ heading NOTIFY unitChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY unitChanged)

public:
    QVariant unit() const { return QVariant::fromValue(m_unit); }
    void setUnit(const QVariant& unit);
    QString heading() const { return m_unit.attribute("caption"); }
    const QVariantList& rows() const { return m_rows; }

signals:
    void unitChanged();

protected:
    virtual QVariantList rowsOf(const xml::Node& unit) const;

private:
    xml::Node m_unit;
    QVariantList m_rows;
};

/// The block of the practice zone: a row for each exercise group of the course, with a mark for each of
/// the unit's exercises in it. Rows are records of `caption`, `state` ("todo", or "disabled" for a group
/// that is) and `marks`, each a record of `caption` and `state` ("done" or "todo").
class CoverageGroupRenderer : public lumio::CoverageUnitRenderer {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The unit's groups under a `coverage` root: a copy of each `group` of the course, with copies of the
    /// unit's exercises in it. Nothing of the menu is changed.
    static xml::Node coverageOf(const xml::Node& unit);

protected:
    QVariantList rowsOf(const xml::Node& unit) const override;
};

} // namespace lumio
