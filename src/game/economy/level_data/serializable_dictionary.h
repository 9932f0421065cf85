/*
 * Stores an ordered map as JSON by splitting it into a list of keys and a list of values, and
 * joins them again on reading. Entries belong together by position, so both lists keep the map's
 * order. The codec at the end connects the two steps to the JSON reader and writer.
 */
#pragma once

#include <fmt/format.h>

#include <vector>

#include "engine/data/json_fields.h"
#include "engine/data/ordered_map.h"
#include "framework/prelude.h"

namespace Vantoly {

/// An ordered dictionary that is stored as two parallel lists, "keys" and "values".
template <class K, class V>
class SerializableDictionary : public OrderedMap<K, V> {
 public:
  [[nodiscard]] Json OnBeforeSerialize() const {
    Json keys = Json::Array();
    Json values = Json::Array();
    // One loop fills both lists, so that the key and the value at index i come from the same
    // entry.
    for (const auto& [key, value] : *this) {
      keys.Add(ToJson(key));
      values.Add(ToJson(value));
    }
    return Json::Object{{"keys", std::move(keys)}, {"values", std::move(values)}};
  }

  /// Fails the reading when the lists differ in length or a key repeats.
  void OnAfterDeserialize(std::vector<K> keys, std::vector<V> values, const JsonReading& reading) {
    // Reading replaces the old entries; it does not merge with them.
    this->clear();
    // This comes before the loop, which indexes the values by the number of keys.
    if (keys.size() != values.size()) {
      reading.Fail(fmt::format(
          "there are {} keys and {} values after deserialization. Make sure that both key and value types are "
          "serializable.",
          keys.size(), values.size()));
    }
    for (size_t i = 0; i < keys.size(); ++i) {
      // The key is not moved, because the message still needs it if the key is a duplicate.
      if (!this->TryAdd(keys[i], std::move(values[i]))) reading.Fail(fmt::format("the key {} is repeated", keys[i]));
    }
  }
};

}  // namespace Vantoly

template <class K, class V>
struct Engine::JsonCodec<Vantoly::SerializableDictionary<K, V>> {
  static Json Write(const Vantoly::SerializableDictionary<K, V>& dictionary) { return dictionary.OnBeforeSerialize(); }

  static void Read(const Json& json, Vantoly::SerializableDictionary<K, V>& dictionary, JsonReading& reading) {
    // Anything but an object is refused before the dictionary is touched, so its entries remain.
    if (!reading.Expect(json.IsObject(), json, "an object")) return;
    std::vector<K> keys;
    std::vector<V> values;
    FieldList().Add("keys", keys).Add("values", values).Read(json, reading);
    dictionary.OnAfterDeserialize(std::move(keys), std::move(values), reading);
  }
};
