#pragma once

#include <QList>

#include <vector>

namespace util::VectorUtil {

template <class Element>
QList<Element> vectorToArray(const std::vector<Element>& vector)
{
    return {vector.begin(), vector.end()};
}

} // namespace util::VectorUtil
