/*
 * Builds a tree of records and walks it: down through the children for lists, up through the
 * parents for paths.
 */
#include "framework/common/vo/Reportable.h"

namespace common {

Reportable::List<Reportable> Reportable::getSubChildren()
{
    List<Reportable> records;
    for (const auto& child : m_children)
        std::ranges::move(child->getSubChildren(), std::back_inserter(records));
    records.push_back(shared_from_this());
    return records;
}

Reportable::Path Reportable::toIDObject() const
{
    Path path = parent() ? parent()->toIDObject() : Path();
    // Inserting after the ancestors lets this record's value replace that of an ancestor of the
    // same class.
    path.insert(className(), id);
    return path;
}

Reportable::Path Reportable::toCaptionObject() const
{
    Path path = parent() ? parent()->toCaptionObject() : Path();
    path.insert(className(), reportableLabel());
    return path;
}

void Reportable::adopt(std::shared_ptr<Reportable> child)
{
    // The link upwards is weak, so parent and child do not keep each other alive.
    child->m_parent = weak_from_this();
    m_children.push_back(std::move(child));
}

} // namespace common
