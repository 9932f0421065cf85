/*
 * Rebuilds the price asset from its curves to compare it with the stored bytes, then walks the
 * animals' levels to see that both price and ticket share keep rising.
 */
#include "engine/io/assets.h"
#include "game/economy/static_strings.h"
#include "price_table/curves.h"
#include "support/engine/engine_test.h"

namespace Vantoly::PriceTable {
namespace {

using Asset = IdleFeaturesLevelsPricesScriptable;
using PriceTableTest = Testing::EngineTest;

TEST_F(PriceTableTest, TheShippedAssetIsWhatTheCurvesGive) {
  // Goes through the same formatting as the stored file, since the comparison is byte for byte.
  const std::string written = FormatAsset(BuildAsset(Assets::Load<Curves>(Curves::kAssetPath)));
  EXPECT_TRUE(written == Assets::ReadBytes(Asset::kAssetPath)) << "run `price_table assets`";
}

TEST_F(PriceTableTest, EveryAnimalLevelCostsAndEarnsMoreThanTheOneBefore) {
  for (const IdleFeature& animal : Asset::Instance().GetCategoryFeatures(StaticStrings::CategoryAnimals)) {
    // Level 0 is left out: the first comparison is level 2 against level 1.
    for (int i = 2; i < animal.LevelCount(); ++i) {
      const auto shareAt = [&](int level) { return animal.levels[level].GetData<Money>("ticketPriceIncrease"); };
      EXPECT_GT(animal.GetLevelPrice(i), animal.GetLevelPrice(i - 1)) << animal.id << " level " << i;
      EXPECT_GT(shareAt(i), shareAt(i - 1)) << animal.id << " level " << i;
    }
    // The cap grows by a factor of 1000 with each entry in BigIntRepresentations.
    EXPECT_LT(animal.levels.back().GetPrice(), Money::Pow(1000, BigIntRepresentations.size()) * 100) << animal.id;
  }
}

}  // namespace
}  // namespace Vantoly::PriceTable
