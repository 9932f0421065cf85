#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/idle_feature.h"
#include "game/economy/level_data/serializable_dictionary.h"
#include "game/economy/offer_tuning.h"

namespace Vantoly {

/// The features of one category.
struct IdleFeatureList {
  std::vector<IdleFeature> features;
  JSON_FIELDS(features)
};

using IdleFeatureCategoriesDict = SerializableDictionary<std::string, IdleFeatureList>;

/// The designer asset: everything that can be bought, and the tuning of the offers. `tools/price_table` writes it.
class IdleFeaturesLevelsPricesScriptable : public OfferTuning {
 public:
  static constexpr const char* kAssetPath = "economy/prices.json";

  /// The packaged asset, loaded on first use. It and its features stay where they are until the program ends.
  [[nodiscard]] static IdleFeaturesLevelsPricesScriptable& Instance();

  /// Makes every feature read its level from the store again.
  void Init();

  void ForEachFeature(const std::function<void(IdleFeature&)>& action);
  [[nodiscard]] std::vector<std::string> GetCategoriesNames() const { return idleFeaturesCategories.Keys(); }
  /// Throws for a category that is not in the asset.
  [[nodiscard]] std::vector<IdleFeature>& GetCategoryFeatures(std::string_view category);
  [[nodiscard]] std::vector<std::string> GetFeaturesNames(std::string_view category) const;
  /// These answer null, with a warning, when there is no such feature.
  [[nodiscard]] IdleFeature* GetFeature(std::string_view id, std::string_view category);
  [[nodiscard]] IdleFeature* GetFeatureByIndex(std::string_view category, int index);

  /// The first locked feature: -1 or null when all are bought.
  [[nodiscard]] int GetIndexNextFeatureToUnlock(std::string_view category);
  [[nodiscard]] IdleFeature* GetNextFeatureToUnlock(std::string_view category);

  /// The extremes among the next levels' prices; -1 when nothing is left to buy.
  [[nodiscard]] Money GetUpgradePrice(bool min);
  [[nodiscard]] Money GetLowestUpgradePrice() { return GetUpgradePrice(true); }
  [[nodiscard]] Money GetHighestUpgradePrice() { return GetUpgradePrice(false); }
  /// Also true when nothing is left to buy.
  [[nodiscard]] bool CanUpgradeAnyFeatureWith(const Money& money);

  /// The ascending levels at which an animal reaches its tiers, and the percentage that each tier adds to its income.
  std::vector<int> palliers;
  std::vector<int> bonusPallier;

  IdleFeatureCategoriesDict idleFeaturesCategories;

  JSON_FIELDS_AFTER(OfferTuning, palliers, bonusPallier, idleFeaturesCategories)
  /// Refuses an asset that the park cannot run on.
  void Validate() const;
};

}  // namespace Vantoly
