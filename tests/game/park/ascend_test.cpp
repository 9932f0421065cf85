/*
 * Writes saved progress, opens a park on it and drives the ascend controller, then reads the
 * result back from scene objects, money, analytics and the other controllers. Each save is written
 * before the park is opened or reopened, while money is set afterwards, because the prices are
 * asked of the controller in the open park. An ascend takes time, so the tests wait for the game
 * state to change or cut the ascend short on purpose.
 */
#include <fmt/format.h>

#include "game/enclosures/enclos_controller.h"
#include "game/entry/entry_queue_controller.h"
#include "game/park/ascend_controller.h"
#include "game/shops/shop_behaviour.h"
#include "game/visitors/crowd_controller.h"
#include "support/analytics/analytics_recorder.h"
#include "support/game/park_test.h"

namespace Vantoly {
namespace {

class AscendTest : public Testing::ParkTest {
 protected:
  static AscendController& Ascend() { return The<AscendController>(); }
  // Gives exactly the price of the level after the current one, so a completed ascend is expected
  // to leave a balance of 0.
  static void AffordNextAscend() { SetMoney(Ascend().GetCostByAscend(Ascend().GetCurrentAscend() + 1)); }
};

TEST_F(AscendTest, AStoredLevelOpensItsOwnPark) {
  SaveAscend(3);
  OpenPark();

  // Layouts replace each other while additions pile up: at level 3 only Layout3 is active, but
  // AddedByAscend0 to AddedByAscend3 all are.
  for (int i = 0; i <= 4; ++i) {
    EXPECT_EQ(Named(fmt::format("Layout{}", i)).IsActiveSelf(), i == 3) << i;
    EXPECT_EQ(Named(fmt::format("AddedByAscend{}", i)).IsActiveSelf(), i <= 3) << i;
  }
  EXPECT_EQ(Ascend().GetNbEnclosByAscend(), 18);
  EXPECT_EQ(Ascend().GetNbEnclosDiscoveredByAscend(), 14);
  EXPECT_EQ(Scenes().FindAll<ShopBehaviour>().size(), 5);

  // Multipliers compound, so the ticket carries the product of levels 0 to 3 and not just the one
  // for level 3.
  int product = 1;
  for (int i = 0; i <= 3; ++i) product *= Ascend().GetMultiplierByAscend(i);
  EXPECT_EQ(Ticket(), Feature("animals", 0).GetCurrentLevelData<Money>("ticketPriceIncrease") * product);
}

TEST_F(AscendTest, StartsOverInABiggerPark) {
  SaveFullPark(1);
  OpenPark();
  RunSeconds(8);  // a bus is unloading
  AffordNextAscend();

  Ascend().NextAscend();
  // Waits for the old park to leave play first. Without this, the next wait could succeed at once
  // on the park that is being left.
  ASSERT_TRUE(RunUntil([] { return !Game().IsInGame(); }));
  ASSERT_TRUE(RunUntil([] { return Game().IsInGame(); }));

  EXPECT_EQ(Ascend().GetCurrentAscend(), 2);
  EXPECT_EQ(CurrentMoney(), 0);
  EXPECT_THAT(The<CrowdController>().GetSpawnedCrowdBehaviours(), testing::IsEmpty());
  EXPECT_EQ(Game().EnclosController().GetNextEnclosIndex(), 1);
  EXPECT_EQ(Game().EntryQueueController().GetNextLaneToUnlock(), 1);
  // Index 0 means that the first feature of each category is owned at its lowest level, not
  // locked.
  for (const char* category : {"animals", "buses", "lanes"}) EXPECT_EQ(Feature(category, 0).CurrentLevelIndex(), 0);
  EXPECT_TRUE(Named("Fireworks2").IsActiveSelf());
  EXPECT_TRUE(Named("Lane0").Find("booth_golden")->IsActiveSelf());
  EXPECT_FALSE(Named("Lane1").Find("booth_golden")->IsActiveSelf());

  // Each admission is still paid once, and the first bus comes at once.
  ASSERT_TRUE(RunUntil([] { return CurrentMoney() > 0; }, 12));
  // The wait stops at the first income, so a ticket paid twice for one admission would show here
  // as a doubled balance.
  EXPECT_EQ(CurrentMoney(), Ticket());
}

TEST_F(AscendTest, IsReportedAndMarksTheFirstPurchaseOfEachFeatureInTheNewPark) {
  AddServices<Tarnic::Analytics::AnalyticsService, Testing::AnalyticsRecorder>();
  SaveAscend(1);
  ReopenPark();
  AffordNextAscend();
  Ascend().NextAscend();
  ASSERT_TRUE(RunUntil([] { return !Game().IsAscending(); }));
  auto& recorded = Get<Testing::AnalyticsRecorder>();
  EXPECT_EQ(recorded.Last("ascend").parameters["ascend"], "2");

  // Both passes buy a level of the same animal. The first is reported as Animal1-2, the second as
  // plain Animal1, and the last unlock event still has to carry the first name.
  for (const char* name : {"Animal1-2", "Animal1"}) {
    Feature("animals", 1).UnlockNextLevel();
    RunSeconds(1);
    EXPECT_EQ(recorded.Last("feature_upgrade").parameters["name"], name);
    EXPECT_EQ(recorded.Last("feature_unlock").parameters["name"], "Animal1-2");
  }
}

TEST_F(AscendTest, IsRefusedWithoutTheMoneyWhileRunningAndAtTheTop) {
  SaveAscend(3);
  OpenPark();
  SetMoney(Ascend().GetCostByAscend(4) - 1);
  Ascend().NextAscend();
  EXPECT_FALSE(Game().IsAscending());

  SaveAscend(1);
  ReopenPark();
  // The price of level 4 is given at level 1, so that the second call meets a running ascend with
  // money in hand. The level must end at 2, not 3.
  SetMoney(Ascend().GetCostByAscend(4));
  Ascend().NextAscend();
  Ascend().NextAscend();
  EXPECT_EQ(Ascend().GetCurrentAscend(), 2);

  // A stored level above the top is brought down to 4, from where no sum buys another.
  SaveAscend(99);
  ReopenPark();
  EXPECT_EQ(Ascend().GetCurrentAscend(), 4);
  EXPECT_FALSE(Ascend().CanBuy(Money::Pow(10, 99)));
}

TEST_F(AscendTest, QuittingMidwayKeepsTheOldParkOrTheNewButNoMixture) {
  SaveAnimals(6, 20);
  OpenPark();
  // The rows are seconds until quitting, then the level and next enclosure expected. After 0.3
  // seconds the old park with 6 animals returns, money included, and the second row ascends from
  // there.
  for (const auto& [seconds, ascend, animals] : {std::tuple(0.3, 0, 6), std::tuple(1.0, 1, 1)}) {
    AffordNextAscend();
    Ascend().NextAscend();
    RunSeconds(seconds);
    ReopenPark();

    EXPECT_EQ(Ascend().GetCurrentAscend(), ascend);
    EXPECT_EQ(Game().EnclosController().GetNextEnclosIndex(), animals);
    EXPECT_EQ(CurrentMoney() > 0, ascend == 0);
  }
}

}  // namespace
}  // namespace Vantoly
