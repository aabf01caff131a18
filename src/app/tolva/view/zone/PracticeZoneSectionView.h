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

    /// The exercises of the selected group that the menu shows, disabled ones included; none without a
    /// selection.
    xml::NodeList selectedExercises() const;
    /// Hidden ones too, which is where a group's difficulty is read; null when the group has none.
    xml::Node getFirstExerciseInGroup(const xml::Node& group) const;

signals:
    void exercisesShow(const xml::NodeList& exercises, const QString& caption);
    void groupsChanged();
    void selectedIndexChanged();

protected:
    void commitProperties() override;

private:
    /// Hidden ones too.
    xml::NodeList exercisesOf(const xml::Node& group) const;

    xml::NodeList m_groups;
    QVariantList m_rows;
    int m_selectedIndex = -1;
};

} // namespace tolva
