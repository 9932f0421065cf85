/*
 * Checks the upgrades a player can buy: how a feature climbs through its levels, how the asset
 * searches its features, and which damaged assets it refuses. Levels are indexes, with -1 for a
 * feature not yet unlocked, and the same number goes to the store. Small made-up features serve
 * for the rules, the shipped asset for its own contents.
 */
#include "engine/data/text.h"
#include "engine/io/assets.h"
#include "game/economy/idle_features_levels_prices_scriptable.h"
#include "support/analytics/analytics_test.h"

namespace Vantoly {
namespace {

using Asset = IdleFeaturesLevelsPricesScriptable;

class IdleFeatures : public Testing::AnalyticsTest {
 protected:
  IdleFeatures() { StartServices<>(); }

  /// Adds a feature with a level for each price to the category "things".
  IdleFeature& Add(const std::string& id, const std::vector<std::string>& prices) {
    // The reference points into the category's list. Tests that add several features look them up
    // again instead of holding on to it.
    IdleFeature& feature = asset.idleFeaturesCategories["things"].features.emplace_back();
    feature.id = id;
    for (const std::string& price : prices) feature.levels.push_back({price});
    return feature;
  }

  Asset asset;
};

TEST_F(IdleFeatures, LevelsAreBoughtUpToTheLastStoredAndReported) {
  IdleFeature& kiosk = Add("kiosk", {"10", "20"});
  EXPECT_EQ(kiosk.Status(), IdleFeatureStatus::Locked);
  EXPECT_FALSE(kiosk.CanAffordNextLevel(9));
  EXPECT_TRUE(kiosk.CanAffordNextLevel(10));

  EXPECT_TRUE(kiosk.UnlockNextLevel());
  EXPECT_TRUE(kiosk.UnlockNextLevel());
  // The two prices allow two purchases, which end at index 1. From then on the price is -1, and no
  // amount of money is enough.
  EXPECT_FALSE(kiosk.UnlockNextLevel());
  EXPECT_EQ(kiosk.Status(), IdleFeatureStatus::Unlocked);
  EXPECT_EQ(kiosk.GetNextLevelPrice(), -1);
  EXPECT_FALSE(kiosk.CanAffordNextLevel(1000));
  EXPECT_EQ(Store().GetInt("IdleFeatureUnlockedLevelSave-kiosk"), 1);

  RunSeconds(1);
  // The first purchase counts as an unlock and as an upgrade, the second as an upgrade only.
  EXPECT_EQ(Recorded().Named("feature_unlock").size(), 1);
  EXPECT_EQ(Recorded().Named("feature_upgrade").size(), 2);
  EXPECT_EQ(Recorded().Last("feature_upgrade").parameters["level"], "1");
  EXPECT_EQ(Recorded().Last("feature_upgrade").parameters["name"], "kiosk");
}

TEST_F(IdleFeatures, AStoredLevelIsBroughtIntoRange) {
  IdleFeature& kiosk = Add("kiosk", {"10", "20", "30"});
  // With three levels, 99 falls back to the last index, 2, and -7 rises to -1, which means locked.
  for (const auto& [stored, read] : {std::pair(99, 2), {-7, -1}, {1, 1}}) {
    Store().SetInt("IdleFeatureUnlockedLevelSave-kiosk", stored);
    asset.Init();
    EXPECT_EQ(kiosk.CurrentLevelIndex(), read) << stored;
  }
}

TEST_F(IdleFeatures, AResetReachesTheStoreEvenBeforeTheLevelWasRead) {
  Store().SetInt("IdleFeatureUnlockedLevelSave-kiosk", 1);
  // In memory the feature is still at no level, so a setter that skipped equal values would leave
  // the 1 in the store.
  Add("kiosk", {"10", "20"}).SetCurrentLevelIndex(IdleFeature::kNoLevel);
  EXPECT_EQ(Store().GetInt("IdleFeatureUnlockedLevelSave-kiosk"), -1);
}

TEST_F(IdleFeatures, LookUpsPassOverWhatIsSoldOut) {
  // Its only level is bought, so its price is now -1. If the searches counted it, that would be
  // the lowest price instead of 20.
  Add("done", {"1"}).UnlockNextLevel();
  Add("dear", {"50"});
  Add("cheap", {"20"});
  EXPECT_EQ(asset.GetLowestUpgradePrice(), 20);
  EXPECT_EQ(asset.GetHighestUpgradePrice(), 50);
  EXPECT_FALSE(asset.CanUpgradeAnyFeatureWith(19));
  // The next feature goes by the order of the list, not by price: "dear" at 50 comes before
  // "cheap" at 20.
  EXPECT_EQ(asset.GetNextFeatureToUnlock("things"), asset.GetFeature("dear", "things"));
  EXPECT_EQ(asset.GetFeature("dear", "others"), nullptr);
  EXPECT_EQ(asset.GetFeatureByIndex("things", 3), nullptr);

  asset.ForEachFeature(&IdleFeature::UnlockNextLevel);
  EXPECT_EQ(asset.GetLowestUpgradePrice(), -1);
  // With everything sold out the lowest price is -1, so even an empty purse passes, unlike the
  // same question put to a single feature.
  EXPECT_TRUE(asset.CanUpgradeAnyFeatureWith(0));
  EXPECT_EQ(asset.GetIndexNextFeatureToUnlock("things"), -1);
}

TEST_F(IdleFeatures, AnAssetThatWouldStopTheBusesIsRefused) {
  const std::string shipped = Assets::ReadBytes(Asset::kAssetPath);
  // Renaming the entry keeps the text valid JSON, so the refusal has to come from the missing name
  // and not from the syntax.
  AddAsset(Asset::kAssetPath, Text::Replace(shipped, R"("name":"frequency")", R"("name":"interval")"));
  EXPECT_THAT([] { (void)Asset::Instance(); },
              testing::ThrowsMessage<JsonError>(testing::ContainsRegex("prices.json.*\"frequency\"")));
}

TEST_F(IdleFeatures, AnAssetThatWouldStrandTheTutorialIsRefused) {
  const std::function<void(Asset&)> damages[] = {
      [](Asset& prices) { ++prices.palliers.front(); },
      [](Asset& prices) { prices.GetFeature("capacity", "buses")->levels.resize(1); }};
  for (const auto& damage : damages) {
    // Each damage gets a newly loaded asset, so the second is not refused because of the first.
    auto prices = Assets::Load<Asset>(Asset::kAssetPath);
    damage(prices);
    EXPECT_THAT([&] { prices.Validate(); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("tutorial")));
  }
}

TEST_F(IdleFeatures, TheShippedAssetOffersNoAscendForFree) {
  for (const IdleFeature& ascend : Asset::Instance().GetCategoryFeatures("ascends")) {
    EXPECT_FALSE(ascend.CanAffordNextLevel(0)) << ascend.id;
  }
}

}  // namespace
}  // namespace Vantoly
