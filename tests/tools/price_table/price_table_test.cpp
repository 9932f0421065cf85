/*
 * Checks the price asset from three sides: it equals what the curves produce, its levels rise
 * steadily, and a simulated play through it keeps a bearable pace. The curves are also loaded with
 * bad offers to see them refused.
 */
#include "engine/io/assets.h"
#include "game/economy/static_strings.h"
#include "price_table/curves.h"
#include "price_table/pacing.h"
#include "support/engine/engine_test.h"

namespace Vantoly::PriceTable {
namespace {

using Asset = IdleFeaturesLevelsPricesScriptable;
using PriceTableTest = Testing::EngineTest;

TEST_F(PriceTableTest, TheShippedAssetIsWhatTheCurvesGive) {
  const std::string written = FormatAsset(BuildAsset(Assets::Load<Curves>(Curves::kAssetPath)));
  // Compared as a plain truth, so a mismatch prints the command to run and not two whole files.
  EXPECT_TRUE(written == Assets::ReadBytes(Asset::kAssetPath)) << "run `price_table assets`";
}

TEST_F(PriceTableTest, RefusesAnOfferThatNeverLeavesOrGivesNothing) {
  for (const char* field : {"gatesPopupDelay", "bigBusPopupMaxSize", "VIPPopupMaxMultiplier", "x2PopupmMaxHours"}) {
    Json curves = Assets::ReadDocument(Curves::kAssetPath);
    // The offers now hold this one field, at 0, and the error has to name it.
    curves.Set("offers", Json().Set(field, 0));
    EXPECT_THAT([&] { (void)FromJsonChecked<Curves>(curves, "curves"); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr(field)));
  }
}

TEST_F(PriceTableTest, EveryAnimalLevelCostsAndEarnsMoreThanTheOneBefore) {
  for (const IdleFeature& animal : Asset::Instance().GetCategoryFeatures(StaticStrings::CategoryAnimals)) {
    // Starts at 2, so the first pair compared is levels 2 and 1; level 0 takes no part.
    for (int i = 2; i < animal.LevelCount(); ++i) {
      const auto shareAt = [&](int level) { return animal.levels[level].GetData<Money>("ticketPriceIncrease"); };
      EXPECT_GT(animal.GetLevelPrice(i), animal.GetLevelPrice(i - 1)) << animal.id << " level " << i;
      EXPECT_GT(shareAt(i), shareAt(i - 1)) << animal.id << " level " << i;
    }
    // The bound is 100 times 1000 to the power of the number of representations: with three of
    // them it would be 100,000,000,000.
    EXPECT_LT(animal.levels.back().GetPrice(), Money::Pow(1000, BigIntRepresentations.size()) * 100) << animal.id;
  }
}

TEST_F(PriceTableTest, TheShippedPricesKeepTheirPace) {
  const Pacing pacing = PlayOnPaper(Asset::Instance());

  EXPECT_LE(pacing.longestEarlyWaitSeconds, 45);
  EXPECT_GE(pacing.parks.front().Minutes(), 30);
  EXPECT_LE(pacing.parks.front().Minutes(), 60);
  for (size_t i = 1; i < pacing.parks.size(); ++i) {
    EXPECT_GT(pacing.parks[i].Minutes(), pacing.parks[i - 1].Minutes()) << "park " << i;
    // After a park of 40 minutes, the next may take more than 40 and up to 120.
    EXPECT_LE(pacing.parks[i].Minutes(), 3 * pacing.parks[i - 1].Minutes()) << "park " << i;
  }
  for (const ParkPacing& park : pacing.parks) EXPECT_GE(park.bottleneckTurns, 4);
  // 2 to the power of 64, more than a 64-bit integer holds.
  EXPECT_GT(pacing.parks.back().peakMoney, 0x1p64);
}

}  // namespace
}  // namespace Vantoly::PriceTable
