#pragma once

#include <QMap>
#include <QString>

#include <memory>
#include <vector>

namespace common {

/// A record of the results server that can stand in a tree. Records with children must be shared-owned.
class Reportable : public std::enable_shared_from_this<Reportable> {
public:
    template <class Record>
    using List = std::vector<std::shared_ptr<Record>>;
    /// From class names to a value of the record of that class.
    using Path = QMap<QString, QString>;

    virtual ~Reportable() = default;

    virtual QString className() const = 0;
    virtual QString uid() const = 0;
    virtual QString reportableLabel() const { return {}; }

    std::shared_ptr<Reportable> parent() const { return m_parent.lock(); }
    const List<Reportable>& children() const { return m_children; }

    template <class Record>
    List<Record> childrenOfClass() const
    {
        return ofClass<Record>(m_children);
    }

    /// This record and all below it; each comes after its children.
    List<Reportable> getSubChildren();
    template <class Record>
    List<Record> getSubChildrenOfClass()
    {
        return ofClass<Record>(getSubChildren());
    }

    /// Both describe this record and its ancestors.
    virtual Path toIDObject() const;
    Path toCaptionObject() const;

    QString id;

protected:
    /// Appends `child` and becomes its parent.
    void adopt(std::shared_ptr<Reportable> child);

    template <class Record>
    static List<Record> ofClass(const List<Reportable>& records)
    {
        List<Record> found;
        for (const auto& record : records) {
            if (auto match = std::dynamic_pointer_cast<Record>(record))
                found.push_back(std::move(match));
        }
        return found;
    }

    List<Reportable> m_children;

private:
    std::weak_ptr<Reportable> m_parent;
};

} // namespace common
