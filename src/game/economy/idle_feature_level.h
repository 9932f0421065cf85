#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/economy/level_data/class_fields_data.h"
#include "game/economy/money.h"

namespace Vantoly {

/// One level of a feature: its price and its named values.
struct IdleFeatureLevel {
  /// -1 for an empty price text.
  [[nodiscard]] Money GetPrice() const;
  void SetPrice(const Money& price) { stringPrice = price.ToString(); }

  [[nodiscard]] bool HasDataKey(std::string_view name) const { return GetClassFieldsData(name) != nullptr; }
  [[nodiscard]] std::vector<std::string> GetDataKeys() const;
  /// The first value of that name, or null.
  [[nodiscard]] const ClassFieldsData* GetClassFieldsData(std::string_view name) const;

  /// T's default when there is no such value. `Money` is stored as its text and reads as at least 1.
  template <class T>
  [[nodiscard]] T GetData(std::string_view name) const {
    const ClassFieldsData* entry = GetClassFieldsData(name);
    if (!entry) return T{};
    if constexpr (std::is_same_v<T, Money>) {
      return std::max<Money>(ParseBigInt(entry->GetValue<std::string>()), 1);
    } else {
      return entry->GetValue<T>();
    }
  }
  /// Replaces the first value of that name, or appends one.
  template <class T>
  void SetData(std::string name, T value) {
    if constexpr (std::is_same_v<T, Money>) {
      SetData({std::move(name), value.ToString()});
    } else {
      SetData({std::move(name), std::move(value)});
    }
  }
  void SetData(ClassFieldsData entry);

  /// Access by name, in which "price" in any letter case is the price as its decimal text.
  [[nodiscard]] std::optional<ClassFieldsData::Slots> Get(std::string_view name) const;
  void Set(std::string name, ClassFieldsData::Slots value);

  std::string stringPrice = "0";
  std::vector<ClassFieldsData> data;
  JSON_FIELDS(stringPrice, data)
};

}  // namespace Vantoly
