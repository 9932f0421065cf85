#include "backend/progression/user_inventory_progression.h"

#include <algorithm>

#include "engine/data/numbers.h"

namespace Tarnic::Progression {

std::string UserInventoryProgression::GetSerializedData() {
  _items.clear();
  for (const auto& [id, count] : _counts) _items.push_back({id, count});
  return AGameProgression::GetSerializedData();
}

void UserInventoryProgression::LoadData(std::string_view data) {
  AGameProgression::LoadData(data);
  _counts.clear();
  for (const auto& [id, count] : _items) {
    if (!_counts.TryAdd(id, count)) throw JsonError("The inventory lists \"" + id + "\" twice.");
  }
}

void UserInventoryProgression::ResetData() {
  _items.clear();
  _counts.clear();
}

void UserInventoryProgression::ChangeCount(const std::string& id, std::int64_t change) {
  int& count = _counts[id];
  count = std::max(SaturatingCast<int>(count + change), 0);
  Save();
}

}  // namespace Tarnic::Progression
