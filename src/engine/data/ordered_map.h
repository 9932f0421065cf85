#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

/// A map that enumerates in order of first insertion. Look-ups walk the entries, which suits the small maps it is
/// meant for. Adding or removing an entry invalidates pointers to the values.
template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Set(entry.first, entry.second);
  }

  /// Takes over entries whose keys are already known to differ, without searching.
  [[nodiscard]] static OrderedMap FromDistinct(std::vector<Entry> entries) {
    OrderedMap map;
    map._entries = std::move(entries);
    return map;
  }

  /// The key's value, or null.
  template <class Key>
  [[nodiscard]] V* Find(const Key& key) {
    const auto found = Locate(_entries, key);
    return found == _entries.end() ? nullptr : &found->second;
  }
  template <class Key>
  [[nodiscard]] const V* Find(const Key& key) const {
    const auto found = Locate(_entries, key);
    return found == _entries.end() ? nullptr : &found->second;
  }
  template <class Key>
  [[nodiscard]] bool Contains(const Key& key) const {
    return Find(key) != nullptr;
  }
  template <class Key>
  [[nodiscard]] V GetOr(const Key& key, V fallback) const {
    if (const V* found = Find(key)) return *found;
    return fallback;
  }
  /// The key's value; throws `std::out_of_range` when there is none.
  template <class Key>
  [[nodiscard]] const V& At(const Key& key) const {
    if (const V* found = Find(key)) return *found;
    throw std::out_of_range("The given key was not present in the map.");
  }

  /// The key's value, appended as a default one when there is none.
  V& operator[](const K& key) {
    if (V* found = Find(key)) return *found;
    return _entries.emplace_back(key, V{}).second;
  }
  /// Adds the entry, or replaces the value where it stands.
  V& Set(K key, V value) {
    if (V* found = Find(key)) return *found = std::move(value);
    return _entries.emplace_back(std::move(key), std::move(value)).second;
  }
  /// Adds the entry unless the key is taken, and answers whether it did.
  bool TryAdd(K key, V value) {
    if (Contains(key)) return false;
    _entries.emplace_back(std::move(key), std::move(value));
    return true;
  }
  template <class Key>
  bool Remove(const Key& key) {
    const auto found = Locate(_entries, key);
    if (found == _entries.end()) return false;
    _entries.erase(found);
    return true;
  }
  /// Removes every entry for which `condition(key, value)` holds.
  template <class Condition>
  void RemoveIf(Condition condition) {
    std::erase_if(_entries, [&](const Entry& entry) { return condition(entry.first, entry.second); });
  }

  [[nodiscard]] std::vector<K> Keys() const {
    std::vector<K> keys;
    keys.reserve(_entries.size());
    for (const Entry& entry : _entries) keys.push_back(entry.first);
    return keys;
  }
  [[nodiscard]] std::vector<V> Values() const {
    std::vector<V> values;
    values.reserve(_entries.size());
    for (const Entry& entry : _entries) values.push_back(entry.second);
    return values;
  }

  // The standard containers' names, so that range loops and generic code take this map too.
  using key_type = K;
  using mapped_type = V;
  using value_type = Entry;
  using iterator = typename std::vector<Entry>::iterator;
  using const_iterator = typename std::vector<Entry>::const_iterator;
  [[nodiscard]] iterator begin() { return _entries.begin(); }
  [[nodiscard]] iterator end() { return _entries.end(); }
  [[nodiscard]] const_iterator begin() const { return _entries.begin(); }
  [[nodiscard]] const_iterator end() const { return _entries.end(); }
  [[nodiscard]] std::size_t size() const { return _entries.size(); }
  [[nodiscard]] bool empty() const { return _entries.empty(); }
  void clear() { _entries.clear(); }
  void reserve(std::size_t capacity) { _entries.reserve(capacity); }

  /// Equal maps hold the same entries in the same order.
  [[nodiscard]] bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

 private:
  template <class Entries, class Key>
  static auto Locate(Entries& entries, const Key& key) {
    return std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.first == key; });
  }

  std::vector<Entry> _entries;
};

}  // namespace Engine
