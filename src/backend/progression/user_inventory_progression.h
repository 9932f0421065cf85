#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "backend/progression/progression_module.h"

namespace Tarnic::Progression {

/// The stored form of one token count.
struct ResourceItem {
  std::string resourceId;
  int quantity = 0;
  JSON_FIELDS(resourceId, quantity)
};

/// The player's tokens, counted by id. A count stays between 0 and the largest int.
class UserInventoryProgression final : public AGameProgression {
 public:
  [[nodiscard]] std::string SaveName() const override { return "inventory"; }
  [[nodiscard]] std::string GetSerializedData() override;
  /// Throws `JsonError` for an id that is listed twice.
  void LoadData(std::string_view data) override;
  void ResetData() override;
  void ListFields(FieldList& fields) override { fields.Add("items", _items); }

  /// Whether the id is known, also with a count of 0.
  [[nodiscard]] bool HasToken(std::string_view id) const { return _counts.Contains(id); }
  [[nodiscard]] int GetTokenCount(std::string_view id) const { return _counts.GetOr(id, 0); }
  void AddToken(const std::string& id, int amount) { ChangeCount(id, amount); }
  void RemoveToken(const std::string& id, int amount) { ChangeCount(id, -std::int64_t{amount}); }
  void ResetTokensDebug() { ResetData(); }

 private:
  void ChangeCount(const std::string& id, std::int64_t change);

  std::vector<ResourceItem> _items;
  OrderedMap<std::string, int> _counts;
};

}  // namespace Tarnic::Progression
