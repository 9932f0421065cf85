#pragma once

#include <string>
#include <vector>

#include "engine/data/json_fields.h"
#include "engine/data/ordered_map.h"
#include "framework/extensions/object_extension.h"
#include "framework/reflection/value_type.h"

namespace Tarnic::Extensions::DictionaryExtensions {

/// Adds the entries of `other`. A key that is already there gets the new value only with `replace`.
template <class K, class V>
void Add(OrderedMap<K, V>& dictionary, const OrderedMap<K, V>& other, bool replace = false) {
  for (const auto& [key, value] : other) {
    if (replace || !dictionary.Contains(key)) dictionary.Set(key, value);
  }
}

/// Every key of all of them, each with its earliest value.
template <class K, class V>
[[nodiscard]] OrderedMap<K, V> Fuse(const std::vector<OrderedMap<K, V>>& dictionaries) {
  OrderedMap<K, V> fused;
  for (const auto& dictionary : dictionaries) Add(fused, dictionary);
  return fused;
}

template <class K, class V>
[[nodiscard]] std::string GetString(const OrderedMap<K, V>& dictionary) {
  std::string text = "Directory<" + Reflection::FullNameOf<K>() + ", " + Reflection::FullNameOf<V>() + "> :";
  for (const auto& [key, value] : dictionary) {
    text += "\nKey : " + ObjectExtension::TextOf(key) + " - Value : " + ObjectExtension::TextOf(value);
  }
  return text;
}

/// An object of the entries that JSON has a form for: null, booleans, numbers and texts.
[[nodiscard]] Json ConvertToJSON(const ValueMap& dictionary);

template <class T>
[[nodiscard]] Json ConvertToJSON(const OrderedMap<std::string, std::vector<T>>& dictionary) {
  return ToJson(dictionary);
}

/// Empties every list and keeps the keys.
template <class K, class T>
void DeepClear(OrderedMap<K, std::vector<T>>& dictionary) {
  for (auto& [key, list] : dictionary) list.clear();
}

}  // namespace Tarnic::Extensions::DictionaryExtensions

namespace Tarnic::Tools::Extensions {
namespace DictionnaryExtensions = Tarnic::Extensions::DictionaryExtensions;
}
