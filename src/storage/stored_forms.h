#pragma once

#include <vector>

#include "engine/data/json_fields.h"
#include "framework/prelude.h"

namespace Tarnic::DataCacheLocalNS {

/// The stored form of a wrapped object: {"value": ...}.
template <class T>
struct Cache {
  T value{};
  JSON_FIELDS(value)
};

/// The stored form of a dictionary: {"keys": [...], "values": [...]}.
template <class K, class V>
struct DictionaryCache {
  DictionaryCache() = default;
  explicit DictionaryCache(const OrderedMap<K, V>& dictionary) : keys(dictionary.Keys()), values(dictionary.Values()) {}

  /// A repeated key keeps its later value. Throws `JsonError` when a key has no value.
  [[nodiscard]] OrderedMap<K, V> Dict() const {
    if (values.size() < keys.size()) throw JsonError("there are more keys than values");
    OrderedMap<K, V> dictionary;
    for (std::size_t i = 0; i < keys.size(); ++i) dictionary.Set(keys[i], values[i]);
    return dictionary;
  }

  std::vector<K> keys;
  std::vector<V> values;
  JSON_FIELDS(keys, values)
};

}  // namespace Tarnic::DataCacheLocalNS
