/*
 * Opens a park and lets the game run, checking how its visitors arrive, queue, tour and leave. The
 * tests share one crowd controller, reached through Crowd(), and step frames until a condition
 * holds on a visitor it has spawned. What they then compare is the visitor's action, its angry
 * face and the positions of its object and of the figure drawn for it. Saved lanes, animals and
 * levels are written before OpenPark, while queue limits and extra spawns are changed with the
 * park already open.
 */
#include <map>
#include <set>

#include "engine/core/time.h"
#include "engine/world/model_renderer.h"
#include "game/entry/entry_queue_controller.h"
#include "game/visitors/crowd_behaviour.h"
#include "game/visitors/crowd_controller.h"
#include "support/game/park_test.h"

namespace Vantoly {
namespace {

using enum CrowdActionType;
using testing::ElementsAre;

class VisitorsTest : public Testing::ParkTest {
 protected:
  static CrowdController& Crowd() { return *CrowdController::Instance(); }

  CrowdBehaviour& FirstVisitor() {
    EXPECT_TRUE(RunUntil([] { return !Crowd().GetSpawnedCrowdBehaviours().empty(); }));
    return *Crowd().GetSpawnedCrowdBehaviours().front();
  }

  /// The stages that it goes through until it leaves.
  std::vector<CrowdActionType> RestOfVisit(const CrowdBehaviour& visitor) {
    std::vector<CrowdActionType> stages;
    const auto hasLeft = [&] {
      // A stage is noted when it differs from the last one noted, so many frames in one stage give
      // one entry. The check for being in the park keeps out whatever action a visitor holds after
      // it has left.
      if (visitor.IsInPark() && (stages.empty() || stages.back() != visitor.GetAction())) {
        stages.push_back(visitor.GetAction());
      }
      return !visitor.IsInPark();
    };
    EXPECT_TRUE(RunUntil(hasLeft, 90));
    return stages;
  }

  static bool IsAngry(const CrowdBehaviour& visitor) {
    return visitor.Object().Find("AngryFace")->IsActiveInHierarchy();
  }
};

TEST_F(VisitorsTest, QueueWatchOneOrTwoEnclosuresMayShopAndLeave) {
  SaveLanes(4, kTopLevel);
  SaveAnimals(6);
  SaveLevel("capacity", kTopLevel);
  OpenPark();
  Time::SetTargetFrameRate(20);

  // A letter for each stage, in the order of the enumeration.
  constexpr std::string_view kLetters = "bELQHgWsSXM.";
  // Holds the visit under way of each visitor. The same object can come back for another visit, so
  // its string is moved into the set when it leaves and starts again from empty.
  std::map<const CrowdBehaviour*, std::string> running;
  std::set<std::string> visits;
  while (Time::Game() < 120) {
    RunFrames();
    for (const Ref<CrowdBehaviour>& visitor : Crowd().GetTotalCrowdBehaviours()) {
      std::string& visit = running[visitor.Get()];
      const char stage = kLetters[static_cast<size_t>(visitor->GetAction())];
      // Comparing with the last letter only lets a stage come back later: a second enclosure turns
      // bELQHgW into bELQHgWgW.
      if (visitor->IsInPark() && !visit.ends_with(stage)) visit += stage;
      if (!visitor->IsInPark() && !visit.empty()) visits.insert(std::exchange(visit, {}));
    }
  }

  // Only finished visits reach the set, so a visit cut off by the end of the loop can't break the
  // pattern. The group gW(sS)? stands for one enclosure with perhaps a shop after it, and may
  // occur once or twice.
  EXPECT_THAT(visits, testing::Each(testing::MatchesRegex("bEL?Q?H(gW(sS)?){1,2}XM")));
  EXPECT_THAT(visits, testing::IsSupersetOf({"bELQHgWXM", "bELQHgWgWXM"}));
  EXPECT_THAT(visits, testing::Contains(testing::HasSubstr("sS")));
}

TEST_F(VisitorsTest, WithoutALaneWaitOnceAngrilyAndLeaveUnpaid) {
  SaveLanes(1, -1);
  OpenPark();
  const CrowdBehaviour& visitor = FirstVisitor();
  ASSERT_TRUE(RunUntil([&] { return IsAngry(visitor); }));

  // The list starts with the stage at the time of the call, here the angry wait. ElementsAre
  // allows nothing in between, so a visit to a lane would fail the test.
  EXPECT_THAT(RestOfVisit(visitor), ElementsAre(NOTHING, GOTO_ENTRY, GOTO_END_MAP));
  EXPECT_FALSE(IsAngry(visitor));
  EXPECT_EQ(CurrentMoney(), 0);
}

TEST_F(VisitorsTest, CalmDownWhenALaneHasRoomAfterTheWait) {
  OpenPark();
  // The same ten is added back further down, which is what lets the waiting visitor move on.
  Game().EntryQueueController().AddNbInQueueMax(-10);
  const CrowdBehaviour& visitor = FirstVisitor();
  ASSERT_TRUE(RunUntil([&] { return IsAngry(visitor); }));
  const ModelRenderer& body = *visitor.Object().GetInChildren<ModelRenderer>();
  RunSeconds(1);
  EXPECT_FALSE(body.IsWalking());

  Game().EntryQueueController().AddNbInQueueMax(10);
  ASSERT_TRUE(RunUntil([&] { return visitor.GetAction() == GOTO_LANE; }));
  RunSeconds(0.3);
  EXPECT_FALSE(IsAngry(visitor));
  EXPECT_TRUE(body.IsWalking());
}

TEST_F(VisitorsTest, NobodyInTheParkIsTakenForANewArrival) {
  OpenPark();
  const auto& pool = Crowd().GetTotalCrowdBehaviours();
  // Asks for five more than the pool holds, so the last calls find nobody free. Comparing with the
  // whole pool then shows that no visitor was added twice.
  for (size_t i = 0; i < pool.size() + 5; ++i) Crowd().SpawnCrowdBehaviours();
  EXPECT_EQ(Crowd().GetSpawnedCrowdBehaviours(), pool);

  // Makes this visitor the only free one, so the next spawn has to pick it and put it at the end
  // of the list.
  Crowd().ExitMap(*pool[17]);
  Crowd().SpawnCrowdBehaviours();
  EXPECT_EQ(Crowd().GetSpawnedCrowdBehaviours().back(), pool[17]);
  EXPECT_EQ(Crowd().GetSpawnedCrowdBehaviours().size(), pool.size());
}

TEST_F(VisitorsTest, WhoWaitOnOneSpotStepAsideAndQueuesStayInLine) {
  OpenPark();
  RunSeconds(2);
  for (int i = 0; i < 14; ++i) Crowd().SpawnCrowdBehaviours();  // too many for the one lane, all at the same moment
  const auto& visitors = Crowd().GetSpawnedCrowdBehaviours();
  const auto isQueueing = [](const Ref<CrowdBehaviour>& visitor) { return visitor->GetAction() == IN_LANE; };
  ASSERT_TRUE(RunUntil([&] { return std::ranges::count_if(visitors, isQueueing) >= 5; }));

  const Vec3 spot(8, 0, 26);
  // Copies the last three references, so the group stays the same even if the list of spawned
  // visitors changes while the game runs.
  const std::vector<Ref<CrowdBehaviour>> waiting(visitors.end() - 3, visitors.end());
  for (const Ref<CrowdBehaviour>& visitor : waiting) {
    visitor->Object().SetPosition(spot);
    visitor->SetAction(NOTHING);
    visitor->SetDestination(spot);
  }
  RunSeconds(2);

  const auto figureOf = [](const Ref<CrowdBehaviour>& visitor) { return visitor->Object().Find("Visual")->Position(); };
  for (size_t i = 0; i < waiting.size(); ++i) {
    // The object must stay on the spot while its Visual child moves aside. The index wraps round,
    // so three visitors give the pairs 0-1, 1-2 and 2-0.
    EXPECT_LT(glm::distance(waiting[i]->Object().Position(), spot), 0.2f);
    EXPECT_GT(glm::distance(figureOf(waiting[i]), figureOf(waiting[(i + 1) % waiting.size()])), 0.45f);
  }
  for (const Ref<CrowdBehaviour>& visitor : visitors) {
    // Only x is compared, so a queueing figure may not step sideways out of the lane.
    if (isQueueing(visitor)) EXPECT_NEAR(figureOf(visitor).x, visitor->Object().Position().x, 0.2f);
  }
}

}  // namespace
}  // namespace Vantoly
