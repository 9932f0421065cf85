/*
 * Lets whole parks run on saved states and checks what must hold across visitors, lanes,
 * enclosures, shops and money together. The parameterised tests repeat this for each ascend level,
 * while the others start from a damaged save, the tutorial or a plain park. Saves come before
 * OpenPark, and time then advances through RunSeconds or RunUntil, with the state sampled in
 * between.
 */
#include <map>

#include "engine/core/time.h"
#include "engine/navigation/nav_surface.h"
#include "framework/events/event_dispatcher.h"
#include "game/enclosures/enclos_behaviour.h"
#include "game/enclosures/enclos_controller.h"
#include "game/entry/entry_queue.h"
#include "game/entry/entry_queue_controller.h"
#include "game/park/park_size.h"
#include "game/saves/local_store.h"
#include "game/shops/mini_shop_controller.h"
#include "game/tutorial/onboarding_manager.h"
#include "game/visitors/crowd_behaviour.h"
#include "game/visitors/crowd_controller.h"
#include "storage/data_cache_local.h"
#include "support/game/park_test.h"

namespace Vantoly {
namespace {

using ParkLifeTest = Testing::ParkTest;

// The parameter is the ascend level whose park is opened.
class EveryPark : public Testing::ParkTest, public testing::WithParamInterface<int> {};

/// Past the lanes, and so paid for: from the hall to the park's exit. The way off the map is shared with those who
/// found no room.
bool HasPassedTheLanes(CrowdActionType action) {
  // Relies on the order of the enum: a stage moved into or out of this range changes who counts as
  // having paid.
  return action >= CrowdActionType::GOTO_HALL && action <= CrowdActionType::GOTO_EXIT;
}

TEST_P(EveryPark, RunsTenMinutesWithNobodyStuckAndEveryVisitorLetInPaid) {
  constexpr int kLongestVisitSeconds = 150;
  const int ascend = GetParam();
  SaveFullPark(ascend);
  SaveLanes(4, -1);
  // Has to follow the line above, which would otherwise set these lanes back to -1. Level 0 gets
  // one lane at level 0, and level 3 gets three lanes at level 15.
  SaveLanes(std::max(ascend, 1), 5 * ascend);  // the early parks turn visitors away
  OpenPark();
  Time::SetTargetFrameRate(15);  // quicker to run, and harder on the path finding

  const Owner counter;
  int admissions = 0;
  EventDispatcher::Listen<int>(counter, EntryQueue::ON_CUSTOMER_ENTER_THE_PARK_NOTIFICATION,
                               [&](int) { ++admissions; });

  // The same visitor object can make several visits, so its seconds go back to 0 whenever it is
  // seen outside the park.
  std::map<const CrowdBehaviour*, int> secondsInPark;
  std::map<const CrowdBehaviour*, bool> isLetIn;  // in this visit
  int visitsEnded = 0;
  int letIn = 0;
  for (int second = 0; second < 600; ++second) {
    RunSeconds(1);
    for (const Ref<CrowdBehaviour>& visitor : CrowdController::Instance()->GetTotalCrowdBehaviours()) {
      int& seconds = secondsInPark[visitor.Get()];
      const CrowdActionType action = visitor->GetAction();
      if (HasPassedTheLanes(action)) {
        // The exchange returns the old flag, so a visitor adds 1 when first seen past the lanes
        // and 0 in each later second of that visit.
        letIn += !std::exchange(isLetIn[visitor.Get()], true);
      } else if (action != CrowdActionType::GOTO_END_MAP) {
        // The way off the map leaves the flag alone, since it does not tell whether the visitor
        // had paid.
        isLetIn[visitor.Get()] = false;
      }
      if (!visitor->IsInPark()) {
        // Seconds above 0 mean that the visitor was inside at the previous sample, so each visit
        // is counted once, at its end.
        visitsEnded += std::exchange(seconds, 0) > 0;
        continue;
      }
      ASSERT_LT(++seconds, kLongestVisitSeconds) << "stuck in stage " << static_cast<int>(action);
    }
  }

  EXPECT_GT(admissions, 200);
  EXPECT_GT(visitsEnded, 1500);
  // An exact sum works because nothing is bought during the run: one visitor charged twice or not
  // at all shifts it by a ticket.
  EXPECT_EQ(CurrentMoney(), Ticket() * letIn);
}

TEST_P(EveryPark, SendsVisitorsOnlyToWalkableGround) {
  SaveAscend(GetParam());
  OpenPark();

  std::vector<Vec3> places;
  // Destinations can differ from call to call, so they are sampled 40 times. The lane arguments
  // meanwhile walk through lanes 0 to 3 and places 1 to 10; round 39 asks for lane 3, place 10.
  for (int i = 0; i < 40; ++i) {
    for (EnclosBehaviour* enclos : Scenes().FindAll<EnclosBehaviour>())
      places.push_back(enclos->GetNextCrowdDestination());
    places.push_back(The<MiniShopController>().GetShopRandomPosition());
    places.push_back(Game().EntryQueueController().GetDestinationByLaneIndexAndPlace(i % 4, 1 + i / 4));
  }
  const NavSurface& ground = *Scenes().Find<NavSurface>();
  for (const Vec3& place : places) {
    EXPECT_LT(glm::distance(ground.NearestPoint(place).value(), place), 0.5f) << place.x << ", " << place.z;
  }
}

// The end of the range is exclusive, so the last level run is kAscendCount - 1.
INSTANTIATE_TEST_SUITE_P(Ascend, EveryPark, testing::Range(0, kAscendCount));

TEST_F(ParkLifeTest, ADamagedSaveGivesAParkThatEarnsAndSells) {
  SaveAscend(-7);
  SaveLanes(4, -1);
  SaveLevel("lane-2", 3);
  SaveLevel("Animal3", kTopLevel);
  SaveLevel("Animal15", 2);
  SaveLevel("capacity", -40);
  LocalStore().SetObject("PallierSaves", std::vector{99, -3});
  OpenPark();

  // Lane 2 is stored as open behind closed ones, and the next lane to unlock is still 3. Likewise
  // Animal3 makes enclosure 4 the next, while the stray Animal15 does not count.
  EXPECT_EQ(Game().EntryQueueController().GetNextLaneToUnlock(), 3);
  EXPECT_EQ(Game().EnclosController().GetNextEnclosIndex(), 4);
  // The stored list {99, -3} is stretched to 22 entries and each value is brought into range: 99
  // becomes 7 and -3 becomes 0.
  std::vector<int> bestTiers(22);
  bestTiers[0] = 7;
  EXPECT_EQ(*LocalStore().GetObject<std::vector<int>>("PallierSaves"), bestTiers);

  ASSERT_TRUE(RunUntil([] { return CurrentMoney() > 0; }, 15));
  SetMoney(Feature("animals", 4).GetNextLevelPrice());
  Game().EnclosController().UpgradeEnclos(4);
  EXPECT_EQ(Game().EnclosController().GetNextEnclosIndex(), 5);
}

TEST_F(ParkLifeTest, StandsStillAndKeepsItsPlainGateDuringTheTutorial) {
  LocalStore().SetInt(OnboardingManager::kStepKey, 0);
  OpenPark();
  RunSeconds(6);
  EXPECT_THAT(CrowdController::Instance()->GetSpawnedCrowdBehaviours(), testing::IsEmpty());
  EXPECT_FALSE(Named("golden_gate").IsActiveSelf());

  Game().EndTuto();
  EXPECT_TRUE(Named("golden_gate").IsActiveSelf());
  EXPECT_FALSE(Named("entrance_arch").IsActiveSelf());
}

TEST_F(ParkLifeTest, TopsTheMoneyUpToATaughtPriceAndNeverDown) {
  OpenPark();
  Money elevenLevels;
  for (int level = 0; level <= 10; ++level) elevenLevels += Feature("animals", 0).GetLevelPrice(level);
  // The position in this list is the index handed to GetEnoughMoneyIndex, so the order must match
  // the one used there.
  const Money targets[] = {elevenLevels, Feature("buses", 0).GetLevelPrice(1), Feature("lanes", 0).GetLevelPrice(0),
                           Feature("animals", 1).GetLevelPrice(0), 1};

  for (int index = 0; index < std::ssize(targets); ++index) {
    // Starts once at 1 and once just above the target. A target of 50 would give 50 from a balance
    // of 1, and leave 51 as it is.
    for (const Money& before : {Money(1), targets[index] + 1}) {
      SetMoney(before);
      Game().GetEnoughMoneyIndex(index);
      EXPECT_EQ(CurrentMoney(), std::max(before, targets[index])) << index;
    }
  }
}

}  // namespace
}  // namespace Vantoly
