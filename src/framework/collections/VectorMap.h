#pragma once

#include "platform/base/Error.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace collections {

/// One of the two lists of a `VectorMap`, as the map hands it out: it follows the map's puts and removes
/// until the map is cleared, and from then on keeps what it held.
template <class Element>
class SharedList {
public:
    using value_type = Element;

    explicit SharedList(std::shared_ptr<const std::vector<Element>> elements)
        : m_elements(std::move(elements))
    {
    }

    auto begin() const { return m_elements->begin(); }
    auto end() const { return m_elements->end(); }
    size_t size() const { return m_elements->size(); }
    bool empty() const { return m_elements->empty(); }
    const Element& front() const { return m_elements->front(); }
    const Element& operator[](size_t index) const { return (*m_elements)[index]; }
    operator const std::vector<Element>&() const { return *m_elements; }

private:
    std::shared_ptr<const std::vector<Element>> m_elements;
};

/// A small map whose entries stand in the order of each key's latest `put`. A default-constructed key is
/// null and refused; a default-constructed value stands for an absent one. A copy of the map has lists of
/// its own.
template <class Key, class Value>
class VectorMap {
public:
    VectorMap() = default;
    VectorMap(const VectorMap& other)
        : m_keys(std::make_shared<std::vector<Key>>(*other.m_keys)),
          m_values(std::make_shared<std::vector<Value>>(*other.m_values))
    {
    }
    VectorMap(VectorMap&& other) noexcept : VectorMap() { swap(other); }
    VectorMap& operator=(VectorMap other) noexcept
    {
        swap(other);
        return *this;
    }
    ~VectorMap() = default;

    void swap(VectorMap& other) noexcept
    {
        m_keys.swap(other.m_keys);
        m_values.swap(other.m_values);
    }

    void put(Key key, Value value)
    {
        erase(indexOf(key, "Attempted to put an entry into the map with a null key"));
        m_keys->push_back(std::move(key));
        m_values->push_back(std::move(value));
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
        return indexOf(key, "Attempted to test for an entry in the map with a null key") < m_keys->size();
    }

    SharedList<Key> keys() const { return SharedList<Key>(m_keys); }
    SharedList<Value> values() const { return SharedList<Value>(m_values); }

    /// Lists handed out before keep their entries, so whoever walks one may clear the map meanwhile.
    void clear()
    {
        m_keys = std::make_shared<std::vector<Key>>();
        m_values = std::make_shared<std::vector<Value>>();
    }

private:
    size_t indexOf(const Key& key, const char* nullKeyMessage) const
    {
        if (key == Key())
            throw base::Error(nullKeyMessage);
        return std::find(m_keys->begin(), m_keys->end(), key) - m_keys->begin();
    }

    Value valueAt(size_t index) const { return index < m_values->size() ? (*m_values)[index] : Value(); }

    void erase(size_t index)
    {
        if (index < m_keys->size()) {
            m_keys->erase(m_keys->begin() + index);
            m_values->erase(m_values->begin() + index);
        }
    }

    std::shared_ptr<std::vector<Key>> m_keys = std::make_shared<std::vector<Key>>();
    std::shared_ptr<std::vector<Value>> m_values = std::make_shared<std::vector<Value>>();
};

} // namespace collections
