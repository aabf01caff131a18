#pragma once

#include "app/tolva/view/zone/AbstractZoneSectionView.h"

namespace tolva {

/// Lists the course's practice groups; choosing one asks for the pop-out with its exercises.
class PracticeZoneSectionView : public tolva::AbstractZoneSectionView {
    Q_OBJECT
    QML_ELEMENT
    /// A `MenuRow` for each group.
    Q_PROPERTY(QVariantList groups MEMBER m_rows NOTIFY groupsChanged)
    Q_PROPERTY(int selectedIndex MEMBER m_selectedIndex NOTIFY selectedIndexChanged)

public:
    /// Choosing the selected group again does nothing.
    Q_INVOKABLE void selectGroup(int index);
    void clearSelection();

signals:
    void exercisesShow(const xml::NodeList& exercises, const QString& caption);
    void groupsChanged();
    void selectedIndexChanged();

protected:
    void commitProperties() override;

private:
    /// Hidden ones too.
    xml::NodeList exercisesOf(const xml::Node& group) const;
    int difficultyOf(const xml::Node& group) const;

    xml::NodeList m_groups;
    QVariantList m_rows;
    int m_selectedIndex = -1;
};

} // namespace tolva
