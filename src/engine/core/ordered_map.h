#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

/// A dictionary that keeps insertion order, for maps that are saved or that break ties. Look-ups are linear, and
/// inserting moves the values, as in a vector.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    /// Null when the key is absent.
    const Value* Find(const Key& key) const {
        for (const Entry& entry : _entries) {
            if (entry.first == key) {
                return &entry.second;
            }
        }
        return nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    Value GetOr(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    /// Throws when the key is absent.
    const Value& At(const Key& key) const {
        if (const Value* value = Find(key)) {
            return *value;
        }
        throw std::out_of_range("The key is not in the dictionary");
    }

    /// Appends a default value when the key is absent.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : _entries.emplace_back(key, Value{}).second;
    }

    bool Remove(const Key& key) {
        return std::erase_if(_entries, [&key](const Entry& entry) { return entry.first == key; }) > 0;
    }

    bool operator==(const OrderedMap&) const = default;

    // NOLINTBEGIN(readability-identifier-naming): the standard container interface
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }
    // NOLINTEND(readability-identifier-naming)

private:
    std::vector<Entry> _entries;
};

}  // namespace Engine
