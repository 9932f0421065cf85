/*
 * Plays the first park from the tutorial to the first ascend and holds its pace against the plan
 * that PriceTable::PlayOnPaper works out from the same price asset. The game is driven through
 * script commands, and progress is read back from State. One test lets autoplay buy, one buys only
 * what the HUD marks point at and measures the income after each purchase, and one adds the offers
 * that are paid with ads.
 */
#include <fmt/format.h>

#include "engine/core/time.h"
#include "game/economy/idle_features_levels_prices_scriptable.h"
#include "game/economy/static_strings.h"
#include "price_table/pacing.h"
#include "sdk/rating_dialog.h"
#include "support/e2e/game_test.h"

namespace Vantoly {
namespace {

class PlayThrough : public Testing::GameTest {
 protected:
  // A fixed frame length keeps the simulated steps equal however fast the machine draws.
  PlayThrough() { platform.forcedFrameSeconds = 1.0 / 30; }

  /// What a marked HUD button leads to, and the button in its panel that buys it.
  struct Purchase {
    std::string button;
    std::string buy;
    IdleFeature* feature;
  };

  /// Waits for a mark and buys what it points at. Where several show, the cheapest goes first, as it would for one
  /// who buys each thing as soon as its mark appears.
  Purchase BuyWhatAMarkPointsAt() {
    // The wait stands in the loop's step, so the continue below also passes five seconds before
    // looking again. After 3600 seconds without a mark the method throws.
    for (const double end = Time::Real() + 3600; Time::Real() < end; Play("wait 5")) {
      const Engine::Json buttons = Engine::Json::Parse(Play("marked"));
      std::vector<Purchase> marked;
      for (const Engine::Json& button : buttons.Items()) {
        marked.push_back(WhereTheMarkPoints(button.AsString()));
      }
      if (marked.empty()) continue;

      const Purchase cheapest = *std::ranges::min_element(
          marked, {}, [](const Purchase& purchase) { return purchase.feature->GetNextLevelPrice(); });
      // Read before the tap, so that a purchase that did not go through shows as an unchanged
      // level.
      const int level = cheapest.feature->CurrentLevelIndex();
      Play(fmt::format("tap {}\nwait 1\ntap {}\nstart", cheapest.button, cheapest.buy));
      EXPECT_EQ(cheapest.feature->CurrentLevelIndex(), level + 1) << cheapest.buy;
      return cheapest;
    }
    throw std::runtime_error("no mark showed for an hour");
  }

  /// Averaged over thirty buses, once the park has settled after a purchase; nothing is tapped meanwhile.
  double IncomeAMinute() {
    // Lets the last purchase take effect before measuring. The 420 seconds that follow are seven
    // minutes, hence the division by 7.
    Play("wait 30");
    const double before = State()["money"].AsDouble();
    Play("wait 420");
    return (State()["money"].AsDouble() - before) / 7;
  }

 private:
  static Purchase WhereTheMarkPoints(const std::string& button) {
    IdleFeaturesLevelsPricesScriptable& asset = IdleFeaturesLevelsPricesScriptable::Instance();
    if (button == "OpenBuses") {
      return {button, "UpgradeCapacity", asset.GetFeature("capacity", StaticStrings::CategoryBuses)};
    }
    // The other marks point at the first of their kind that is still closed.
    const struct {
      const char* button;
      const char* category;
      const char* unlock;
    } kinds[] = {{"OpenAnimals", StaticStrings::CategoryAnimals, "UnlockAnimal"},
                 {"OpenLanes", StaticStrings::CategoryLanes, "UnlockLane"}};
    for (const auto& kind : kinds) {
      if (button != kind.button) continue;
      // The index names both the button and the feature: 3 gives "UnlockAnimal3" and the fourth
      // entry of its category.
      const int index = asset.GetIndexNextFeatureToUnlock(kind.category);
      return {button, kind.unlock + std::to_string(index), &asset.GetCategoryFeatures(kind.category).at(index)};
    }
    throw std::runtime_error("a mark on " + button + " points at nothing that a newcomer in the first park buys");
  }
};

TEST_F(PlayThrough, ANewcomerReachesTheFirstAscendAtThePlannedPaceAndFindsTheParkAsItWasLeft) {
  acceptsConsent = false;  // the newcomer does
  Launch();
  Play("start");
  const double start = Time::Real();
  Json before = State();
  EXPECT_FALSE(before["inTutorial"].AsBool());

  // Goes on in slices of 61 seconds until the first ascend or for an hour at most. The last state
  // taken before a slice stays in before, so it shows the park as it was shortly before ascending.
  while (State()["ascend"].AsInt() == 0 && Time::Real() < start + 3600) {
    before = State();
    Play("autoplay 61");
  }
  const double planned = PriceTable::PlayOnPaper(IdleFeaturesLevelsPricesScriptable::Instance()).parks[0].Minutes();
  // A fifth either way is accepted: a plan of 30 minutes would allow 24 to 36.
  EXPECT_NEAR((Time::Real() - start) / 60, planned, planned / 5);
  // Looks at the state from before the ascend, where a level of 0 or more means that the sixth
  // animal had been bought.
  EXPECT_GE(before["levels"]["Animal5"].AsInt(), 0);
  const auto& ratingRequests = Slot<Sdk::StandInRatingDialog>().requests;
  ASSERT_EQ(ratingRequests.size(), 1U);
  EXPECT_EQ(ratingRequests[0].texts.title, "Do you like Vantoly?");

  Play("autoplay 61");
  // Taken right before the relaunch, with nothing played in between, so that each field compared
  // below has to come back exactly.
  const Json left = State();
  Relaunch();
  Play("until Park");
  for (const char* field : {"ascend", "levels", "money", "ticket"}) EXPECT_EQ(State()[field], left[field]) << field;
}

TEST_F(PlayThrough, ANewcomerWhoBuysWhatTheMarksPointAtNeverBuysThreeLevelsInARowThatRaiseNothing) {
  Launch();
  Play("start");
  double income = IncomeAMinute();
  std::string story;
  int inARow = 0;
  int mostInARow = 0;
  for (int purchases = 0; purchases < 10; ++purchases) {
    const Purchase purchase = BuyWhatAMarkPointsAt();
    // The new income is measured first and then stored, while the old one comes back as before.
    // Each measurement thus serves two purchases, as the result of one and the starting point of
    // the next.
    const double before = std::exchange(income, IncomeAMinute());
    // A rise of less than 3 percent counts as nothing: from 1000 to 1020 lengthens the run, from
    // 1000 to 1050 ends it.
    inARow = income < before * 1.03 ? inARow + 1 : 0;
    mostInARow = std::max(mostInARow, inARow);
    story += fmt::format("{} to level {}: {:.0f} to {:.0f} a minute\n", purchase.buy,
                         purchase.feature->CurrentLevelIndex(), before / 100, income / 100);
  }
  EXPECT_LE(mostInARow, 2) << story;
}

TEST_F(PlayThrough, TakingEveryOfferIsTwoToThreeTimesAsQuick) {
  Launch();
  Play("start");
  const double planned = PriceTable::PlayOnPaper(IdleFeaturesLevelsPricesScriptable::Instance()).parks[0].Minutes();
  const int thirdSeconds = static_cast<int>(planned * 60 / 3);

  // A third of the planned time must not be enough, which caps the gain at three times as quick.
  Play("autoplay " + std::to_string(thirdSeconds) + " ads");
  EXPECT_EQ(State()["ascend"].AsInt(), 0);
  // Half of a third more makes half the planned time in all, by which the ascend must have come.
  // With a plan of 60 minutes these are 20 and then 10 minutes.
  Play("autoplay " + std::to_string(thirdSeconds / 2) + " ads");
  EXPECT_EQ(State()["ascend"].AsInt(), 1);
}

}  // namespace
}  // namespace Vantoly
