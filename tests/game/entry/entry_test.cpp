/*
 * Checks the way into the park at two levels. The first tests run the cashiers' queue alone,
 * driven by the update phase, and count whom it admits. The later ones open a whole park, send
 * visitors to the lanes and trigger the queue's events by hand, so that the places, the payments
 * and the moves can be predicted. The last one covers buying and upgrading lanes.
 */
#include "engine/ui/visuals/label.h"
#include "engine/ui/visuals/ui_image.h"
#include "framework/events/event_dispatcher.h"
#include "game/entry/entry_queue.h"
#include "game/entry/entry_queue_controller.h"
#include "game/entry/entry_queue_tests.h"
#include "game/park/ascend_controller.h"
#include "game/visitors/crowd_behaviour.h"
#include "game/visitors/crowd_controller.h"
#include "support/game/park_test.h"

namespace Vantoly {
namespace {

using enum CrowdActionType;
using testing::ElementsAre;

/// The cashiers alone.
class CashierTest : public Testing::EngineTest {
 protected:
  CashierTest() {
    queue.Init();
    queue.lanes = {{.laneID = 0, .maxWaiters = 2, .waiterTimeToEnter = 2}, {.laneID = 1, .waiterTimeToEnter = 0.4f}};
    // There is no game here to drive the queue, so it is hooked to the update phase; without this
    // no time would pass for the cashiers.
    Runtime::Current().On(Phase::Update).Add(&queue, &EntryQueue::UpdateQueue);
    queue.onCustomerEnterEvent.Add(&queue, [this](int lane) { admitted.push_back(lane); });
  }

  EntryQueue& queue = SceneObject::Create("Queue").Add<EntryQueue>();
  std::vector<int> admitted;
};

TEST_F(CashierTest, AdmitsOnePerHalfCashierTimeOrTenASecondWhenQuick) {
  int lastCustomers = 0;
  EventDispatcher::Listen<int>(queue, EntryQueue::LAST_CUSTOMER, [&](int) { ++lastCustomers; });
  queue.ForceAddWaitersOnLane(5, 0);

  // A cashier time of 2 admits one visitor a second: none at 0.9 s, two by 2.1 s.
  RunSeconds(0.9);
  EXPECT_EQ(admitted.size(), 0);
  EXPECT_NEAR(queue.GetWaiterTimeToEnterPercentageOnLane(0), 0.9, 0.03);
  RunSeconds(1.2);
  EXPECT_EQ(admitted.size(), 2);

  // Quick lanes let the third in on the next frame. At ten a second the remaining two follow
  // within 0.3 s, and emptying the lane reports the last customer once.
  queue.ActivateQuickLanes(true);
  RunFrames();
  EXPECT_EQ(admitted.size(), 3);
  EXPECT_EQ(lastCustomers, 0);
  RunSeconds(0.3);
  EXPECT_EQ(admitted.size(), 5);
  EXPECT_EQ(lastCustomers, 1);
}

TEST_F(CashierTest, SpreadsABusloadAndIgnoresLanesThatAreNotOpen) {
  // A time of 2 gives 60 / 2 = 30 a minute. The quicker lane counts for 120, not for the 150 that
  // 60 / 0.4 would give.
  EXPECT_EQ(queue.GetNbPersonPerMinute(), 30 + 120);

  // With false the maximum holds: lane 0 stops at 2 and the other 5 go to lane 1. With true it is
  // ignored, and the next 3 fill the shorter lane up to 2 + 3 = 5.
  queue.AddWaitersEquallyOnLanes(7, false);
  EXPECT_EQ(queue.GetWaitersCountOnLane(0), 2);
  EXPECT_EQ(queue.GetWaitersCountOnLane(1), 5);
  queue.AddWaitersEquallyOnLanes(3, true);
  EXPECT_EQ(queue.GetWaitersCountOnLane(0), 5);

  // There is no lane 2 and no lane -1: adding to one does nothing, and reading one gives 0.
  queue.ForceAddWaitersOnLane(4, 2);
  EXPECT_EQ(queue.GetWaitersCountOnLane(2), 0);
  EXPECT_EQ(queue.GetWaiterTimeToEnterPercentageOnLane(-1), 0);
}

TEST_F(CashierTest, TheDiagnosticViewFollowsTheLanes) {
  SceneObject& view = SceneObject::Create("View");
  EntryQueueTests::LaneViews lanes;
  for (auto& lane : lanes) {
    lane = {view.AddChild("Count").Add<Label>(), view.AddChild("Arrival").Add<UiImage>(),
            view.AddChild("Admission").Add<UiImage>()};
  }
  Label& money = view.AddChild("Money").Add<Label>();
  view.Add<EntryQueueTests>(queue, money, lanes);

  queue.ForceAddWaitersOnLane(3, 0);
  // One visitor is admitted after a second, which leaves two, and the next is then halfway
  // through.
  RunSeconds(1.5);
  EXPECT_EQ(lanes[0].count->Text(), "2");
  EXPECT_NEAR(lanes[0].admission->FillAmount(), 0.5, 0.06);
  EXPECT_EQ(money.Text(), "$0");
}

/// The lanes in a park that stands still, so that the test decides who comes and who is admitted.
class LanesTest : public Testing::ParkTest {
 protected:
  static EntryQueueController& Entry() { return Game().EntryQueueController(); }

  void OpenStillPark() {
    OpenPark();
    Game().SetInGame(false);
  }

  static CrowdBehaviour& SendToLane() {
    CrowdController& crowd = *CrowdController::Instance();
    crowd.SpawnCrowdBehaviours();
    // Relies on the newest visitor being the last in the list of those spawned.
    CrowdBehaviour& visitor = *crowd.GetSpawnedCrowdBehaviours().back();
    crowd.SetDestinationByType(visitor, GOTO_LANE);
    return visitor;
  }
};

TEST_F(LanesTest, FillEvenlyUpToTheirMaximum) {
  SaveLanes(2);
  OpenStillPark();
  // Twenty visitors alternate between two lanes, which puts ten in each and fills both.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(SendToLane().GetCurrentLaneIndex(), i % 2);
  EXPECT_EQ(Entry().GetBetterLane(), EntryQueueController::kNoLane);

  // One admission frees a place in lane 1. Lowering the maximum by 5 then closes both lanes, as
  // they hold ten and nine.
  EventDispatcher::Trigger(EntryQueue::ON_CUSTOMER_ENTER_THE_PARK_NOTIFICATION, 1);
  EXPECT_EQ(Entry().GetBetterLane(), 1);
  Entry().AddNbInQueueMax(-5);
  EXPECT_EQ(Entry().GetBetterLane(), EntryQueueController::kNoLane);
}

TEST_F(LanesTest, MoveUpOnAnAdmissionAndTwiceMoreAfterTheLast) {
  OpenStillPark();
  CrowdBehaviour& first = SendToLane();
  CrowdBehaviour& second = SendToLane();
  const Vec3 firstPlace = first.GetCurrentDestination();
  // A place in the lane is 0.75 behind the one before it along z.
  EXPECT_LT(glm::distance(second.GetCurrentDestination(), firstPlace - Vec3(0, 0, 0.75f)), 0.001f);
  // These make five in the lane. The admission leaves four, the last-customer event moves one up
  // at once, leaving three, and a delayed move within 2.1 s leaves two.
  for (int i = 0; i < 3; ++i) SendToLane();

  EventDispatcher::Trigger(EntryQueue::ON_CUSTOMER_ENTER_THE_PARK_NOTIFICATION, 0);
  EXPECT_EQ(first.GetAction(), GOTO_HALL);
  EXPECT_EQ(second.GetCurrentDestination(), firstPlace);

  EventDispatcher::Trigger(EntryQueue::LAST_CUSTOMER, 0);
  EXPECT_THAT(Entry().GetNbWaitersInLanes(), ElementsAre(3));
  RunSeconds(2.1);
  EXPECT_THAT(Entry().GetNbWaitersInLanes(), ElementsAre(2));
  EXPECT_EQ(CurrentMoney(), Ticket() * 3) << "whoever goes through pays, admitted or moved up";
}

TEST_F(LanesTest, AnAscendDropsTheDelayedMoveUp) {
  OpenStillPark();
  for (int i = 0; i < 3; ++i) SendToLane();
  EventDispatcher::Trigger(EntryQueue::LAST_CUSTOMER, 0);

  // The ascend comes while the delayed move up is still pending.
  SetMoney(AscendController::Instance()->GetCostByAscend(1));
  AscendController::Instance()->NextAscend();
  RunSeconds(1.8);
  // The newcomer joins 1.8 s after the event and is watched until 2.3 s, past the moment when the
  // old move would have fallen due. It must still be waiting.
  SendToLane();
  RunSeconds(0.5);
  EXPECT_THAT(Entry().GetNbWaitersInLanes(), ElementsAre(1));
}

TEST_F(LanesTest, AQueueLongerThanTheForecourtStillDrains) {
  SaveLevel("lane-0", kTopLevel);
  OpenPark();
  RunSeconds(2);
  // The higher maximum lasts just long enough to let thirty visitors in; taking it back leaves the
  // queue far over its limit.
  Entry().AddNbInQueueMax(20);
  std::vector<const CrowdBehaviour*> queue;
  for (int i = 0; i < 30; ++i) queue.push_back(&SendToLane());
  Entry().AddNbInQueueMax(-20);

  const auto isQueuing = [](const CrowdBehaviour* visitor) {
    return visitor->GetAction() == GOTO_LANE || visitor->GetAction() == IN_LANE;
  };
  // The wait ends when none of the thirty is still walking to the lane or standing in it.
  EXPECT_TRUE(RunUntil([&] { return std::ranges::none_of(queue, isQueuing); }, 40));
}

TEST_F(LanesTest, AreBoughtInOrderAndCelebrateOnceThePanelIsClosed) {
  OpenStillPark();
  // Lane 2 can be paid for but is out of turn, and lane 1 comes next but is one short, so neither
  // is bought.
  SetMoney(Feature("lanes", 2).GetNextLevelPrice());
  Entry().UpgradeEntry(2);
  SetMoney(Feature("lanes", 1).GetNextLevelPrice() - 1);
  Entry().UpgradeEntry(1);
  EXPECT_EQ(Entry().GetNextLaneToUnlock(), 1);

  // Taken before the purchase: a second lane at the same level doubles it.
  const int throughput = Entry().GetNbPersonPerMin();
  Ui().OpenUI();
  SetMoney(Feature("lanes", 1).GetNextLevelPrice());
  Entry().UpgradeEntry(1);
  EXPECT_EQ(CurrentMoney(), 0);
  EXPECT_EQ(Entry().GetNbPersonPerMin(), 2 * throughput);
  EXPECT_TRUE(Named("Lane1").Find("booth_golden")->IsActiveSelf());
  EXPECT_FALSE(Named("Lane1").Find("booth_locked")->IsActiveSelf());

  const SceneObject& burst = *Named("Lane1").Find("Particle_LevelUp");
  // The burst waits for as long as the interface is open, then plays soon after it closes.
  RunSeconds(1);
  EXPECT_FALSE(burst.IsActiveSelf());
  Ui().CloseUI();
  RunSeconds(0.7);
  EXPECT_TRUE(burst.IsActiveSelf());

  // A second level makes lane 1 quicker than lane 0, which is still at its first.
  SetMoney(Feature("lanes", 1).GetNextLevelPrice());
  Entry().UpgradeEntry(1);
  EXPECT_LT(Entry().EntryQueue().lanes[1].waiterTimeToEnter, Entry().EntryQueue().lanes[0].waiterTimeToEnter);
}

}  // namespace
}  // namespace Vantoly
