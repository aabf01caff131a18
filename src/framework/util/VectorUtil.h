#pragma once

#include <QList>

namespace util::VectorUtil {

/// A typed list, or a list that a map hands out, copied into a plain one.
template <class List>
QList<typename List::value_type> vectorToArray(const List& list)
{
    return {list.begin(), list.end()};
}

} // namespace util::VectorUtil
