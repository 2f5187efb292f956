#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

/// A small map that iterates in the order its keys were first added. Look-ups are linear, and adding or erasing a key
/// moves the values.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    /// The value of `key`, or null.
    const Value* find(const auto& key) const {
        for (const Entry& entry : entries_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    Value* find(const auto& key) { return const_cast<Value*>(std::as_const(*this).find(key)); }
    bool contains(const auto& key) const { return find(key) != nullptr; }

    Value& operator[](const Key& key) {
        Value* value = find(key);
        return value ? *value : entries_.emplace_back(key, Value{}).second;
    }

    bool erase(const auto& key) {
        return std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void clear() { entries_.clear(); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
