#pragma once

#include "platform/mvc/Proxy.h"
#include "platform/xml/Node.h"

#include <QStringList>

namespace textLayout {
class XHTML;
}

namespace lumio {

class Exercise;
class Href;

/// The navigation model: the menu, what is selected in it, and the exercise that is running.
class LumioProxy : public mvc::Proxy {
    Q_OBJECT

public:
    static constexpr char NAME[] = "LumioProxy";

    LumioProxy() : Proxy(NAME) {}

    /// The `menu` element in the model script of a menu document's root; null when there is none.
    static xml::Node menuOf(const xml::Node& document);

    std::shared_ptr<textLayout::XHTML> menuXHTML() const { return m_menuXHTML; }
    /// Throws while the menu of another `Href` is held.
    void setMenuXHTML(std::shared_ptr<textLayout::XHTML> document);
    xml::Node menu() const;

    std::shared_ptr<Exercise> currentExercise() const { return m_currentExercise; }
    /// Throws while one is running, unless `exercise` is null.
    void setCurrentExercise(std::shared_ptr<Exercise> exercise);

    xml::Node selectedNode() const { return m_selectedNode; }
    /// `attribute` names the attribute of an exercise node that holds the file to show; "href" when empty.
    void setSelectedNode(const xml::Node& node, const QString& attribute = {});
    QString selectedAttribute() const { return m_selectedAttribute.isEmpty() ? "href" : m_selectedAttribute; }
    xml::Node selectedExerciseNode() const;
    xml::Node selectedUnitNode() const;
    xml::Node selectedCourseNode() const;
    xml::Node selectedGroupNode() const;
    QString selectedNodeType() const { return selectedExerciseNode().attribute("type"); }

    /// The next (1) or previous (-1) exercise of the selected one's group. Null at the group's end, and when
    /// that exercise may not be opened.
    xml::Node getExerciseNodeWithOffset(int offset) const;

    /// A reference to a file beside the menu. Throws without a menu.
    std::shared_ptr<Href> createRelativeHref(const QString& type, const QString& filename,
                                             bool serverSide = false) const;
    /// The ids of menu, course, unit and exercise, joined by ".".
    static QString uidOf(const xml::Node& exercise);
    /// Throws unless exactly one exercise of the menu has that file.
    QString getExerciseUID(const std::shared_ptr<Href>& href) const;

    /// Names items with unsaved changes.
    void setDirty(const QString& name);
    void setClean(const QString& name) { m_dirtyNames.removeAll(name); }
    bool isDirty() const { return !m_dirtyNames.isEmpty(); }
    std::optional<QString> getDirtyMessage() const;

    /// Forgets everything, without announcing it.
    void reset();

signals:
    /// At every `setSelectedNode`, also when the node is the same.
    void selectedNodeChanged();

private:
    std::shared_ptr<textLayout::XHTML> m_menuXHTML;
    std::shared_ptr<Exercise> m_currentExercise;
    xml::Node m_selectedNode;
    QString m_selectedAttribute;
    QStringList m_dirtyNames;
};

} // namespace lumio
