#pragma once

#include "platform/base/Error.h"

#include <algorithm>
#include <vector>

namespace collections {

/// A small map whose entries stand in the order of each key's latest `put`. A default-constructed key is
/// null and refused; a default-constructed value stands for an absent one.
template <class Key, class Value>
class VectorMap {
public:
    void put(Key key, Value value)
    {
        erase(indexOf(key, "Attempted to put an entry into the map with a null key"));
        m_keys.push_back(std::move(key));
        m_values.push_back(std::move(value));
    }

    Value get(const Key& key) const
    {
        return valueAt(indexOf(key, "Attempted to get an entry into the map with a null key"));
    }

    Value remove(const Key& key)
    {
        const size_t index = indexOf(key, "Attempted to remove an entry in the map with a null key");
        Value removed = valueAt(index);
        erase(index);
        return removed;
    }

    bool containsKey(const Key& key) const
    {
        return indexOf(key, "Attempted to test for an entry in the map with a null key") < m_keys.size();
    }

    const std::vector<Key>& keys() const { return m_keys; }
    const std::vector<Value>& values() const { return m_values; }

    void clear()
    {
        m_keys.clear();
        m_values.clear();
    }

private:
    size_t indexOf(const Key& key, const char* nullKeyMessage) const
    {
        if (key == Key())
            throw base::Error(nullKeyMessage);
        return std::find(m_keys.begin(), m_keys.end(), key) - m_keys.begin();
    }

    Value valueAt(size_t index) const { return index < m_values.size() ? m_values[index] : Value(); }

    void erase(size_t index)
    {
        if (index < m_keys.size()) {
            m_keys.erase(m_keys.begin() + index);
            m_values.erase(m_values.begin() + index);
        }
    }

    std::vector<Key> m_keys;
    std::vector<Value> m_values;
};

} // namespace collections
