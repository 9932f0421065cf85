/*
 * Reads and writes a level's price and named values, with Get and Set as the by-name route to
 * both. Names in the data are matched exactly, while "price" in any letter case leads Get and Set
 * to the price text and not to a data entry.
 */
#include "game/economy/idle_feature_level.h"

#include <algorithm>

#include "engine/data/text.h"

namespace Vantoly {
namespace {

bool NamesThePrice(std::string_view name) { return Text::EqualsIgnoreCase(name, "price"); }

}  // namespace

Money IdleFeatureLevel::GetPrice() const { return stringPrice.empty() ? Money(-1) : ParseBigInt(stringPrice); }

std::vector<std::string> IdleFeatureLevel::GetDataKeys() const {
  std::vector<std::string> keys;
  for (const ClassFieldsData& entry : data) keys.push_back(entry.name);
  return keys;
}

// The pointer goes into the data vector, so appending through SetData can invalidate it.
const ClassFieldsData* IdleFeatureLevel::GetClassFieldsData(std::string_view name) const {
  const auto found = std::ranges::find(data, name, &ClassFieldsData::name);
  return found == data.end() ? nullptr : &*found;
}

void IdleFeatureLevel::SetData(ClassFieldsData entry) {
  const auto found = std::ranges::find(data, entry.name, &ClassFieldsData::name);
  (found == data.end() ? data.emplace_back() : *found) = std::move(entry);
}

std::optional<ClassFieldsData::Slots> IdleFeatureLevel::Get(std::string_view name) const {
  if (NamesThePrice(name)) return ClassFieldsData::Slots(GetPrice().ToString());
  if (const ClassFieldsData* entry = GetClassFieldsData(name)) return entry->GetValue();
  return std::nullopt;
}

void IdleFeatureLevel::Set(std::string name, ClassFieldsData::Slots value) {
  // The value must hold a string here: "500" sets the price, while an int 500 makes std::get throw
  // std::bad_variant_access.
  if (NamesThePrice(name)) return SetPrice(ParseBigInt(std::get<std::string>(value)));
  SetData({std::move(name), std::move(value)});
}

}  // namespace Vantoly
