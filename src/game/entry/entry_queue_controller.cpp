/*
 * Links the visitors in the scene to the cashiers' counts. An arriving visitor is assigned a lane
 * and listed there; the cashier's count is raised separately. An admission event makes the listed
 * visitors move up, and the ticket is charged when one is taken off the list. Purchases raise a
 * lane's level, open it if it was locked, and refresh its cashier. The crowd lists and the cashier
 * lanes share one index, so they must grow and be cleared together.
 */
#include "game/entry/entry_queue_controller.h"

#include "framework/events/event_dispatcher.h"
#include "game/economy/currency_controller.h"
#include "game/economy/idle_features_levels_prices_scriptable.h"
#include "game/economy/static_strings.h"
#include "game/effects/fx_controller.h"
#include "game/entry/entry_queue.h"
#include "game/hud/ui_controller.h"
#include "game/park/purchases.h"
#include "game/park/static_wait_for_seconds.h"
#include "game/sound/sound_manager.h"
#include "game/tutorial/onboarding_manager.h"
#include "game/visitors/crowd_behaviour.h"
#include "presentation/haptics/haptic_feedback_handler.h"

namespace Vantoly {
namespace {

/// Stands in while no lane is open, so that the earnings shown are never nothing.
constexpr int kFallbackPersonsPerMinute = 10;

// Reads the current level, so a locked lane must get its first level before this is asked.
float CashierTimeOf(const IdleFeature& lane) { return lane.GetCurrentLevelData<float>("cashierTime"); }

}  // namespace

void EntryQueueController::Init() {
  _entryFeatures = _entryStat->GetCategoryFeatures(StaticStrings::CategoryLanes);
  CloseGapsInSave(_entryFeatures);
  _entryQueue->Init();
  // Both lists are rebuilt from the saved levels; without clearing them, a second call would
  // append the lanes again.
  _entryQueue->lanes.clear();
  _crowdListOnLane.clear();

  for (int i = 0; i < std::ssize(_entryFeatures); ++i) {
    if (_entryFeatures[i].IsLocked()) {
      LockLane(i);
    } else {
      UnlockLane(_entryFeatures[i], i);
    }
    // Shows the open lanes and the first locked one. With lanes 0 and 1 open, the next to unlock
    // is 2, so panel 2 shows and panel 3 does not.
    _uiController->SetLanePanelActive(i <= GetNextLaneToUnlock(), i);
  }
  _levelCount = GetEntryFeature(0).LevelCount();
  SetNbPersonPerMin(GetNbPersonPerMinFromAllLanes());

  // The rebuild above runs on every call, but the listeners are added once, or one admission would
  // move the queue twice.
  if (std::exchange(_alreadyInit, true)) return;
  EventDispatcher::Listen<int>(this, Vantoly::EntryQueue::ON_CUSTOMER_ENTER_THE_PARK_NOTIFICATION,
                               [this](int lane) { MoveEntryQueue(lane); });
  EventDispatcher::Listen<int>(this, Vantoly::EntryQueue::LAST_CUSTOMER, [this](int lane) { FixEntryBug(lane); });
}

void EntryQueueController::UpdateEntryQueue() { _entryQueue->UpdateQueue(); }

void EntryQueueController::Reset() {
  StopAllRoutines();  // a move-up that is still to come belongs to the old park
  _crowdListOnLane.clear();
  _entryQueue->lanes.clear();
  for (IdleFeature& lane : _entryFeatures) lane.SetCurrentLevelIndex(IdleFeature::kNoLevel);
  // The first lane gets its level back here, but both lane lists stay empty until Init rebuilds
  // them from the levels.
  GetEntryFeature(0).UnlockNextLevel();
}

void EntryQueueController::LockLane(int index) {
  _uiController->SetEntryFill(false, index);
  // Either look may have been showing, depending on the golden gate, so both are switched off.
  _physicalLanes.at(index).VisuelActivObject->SetActive(false);
  _physicalGoldenLanes.at(index).VisuelActivObject->SetActive(false);
  _physicalLanes[index].VisuelCloseObject->SetActive(true);
}

void EntryQueueController::UnlockLane(const IdleFeature& feature, int index) {
  // The lane is appended, so its id matches its position only if lanes open in order, without
  // gaps.
  _entryQueue->lanes.push_back({.laneID = index, .waiterTimeToEnter = CashierTimeOf(feature)});
  _crowdListOnLane.emplace_back();
  _uiController->SetEntryFill(true, index);
  (_goldenGateActive ? _physicalGoldenLanes : _physicalLanes).at(index).VisuelActivObject->SetActive(true);
  _physicalLanes[index].VisuelCloseObject->SetActive(false);
}

void EntryQueueController::SetGoldenGate(bool golden) {
  _goldenGateActive = golden;
  _goldenGate->SetActive(golden);
  _normalGate->SetActive(!golden);
  if (!golden) return;

  for (size_t i = 0; i < _physicalLanes.size(); ++i) {
    SceneObject& normal = *_physicalLanes[i].VisuelActivObject;
    // A lane whose normal look is off is skipped, so closed lanes do not gain a golden look. Lanes
    // opened later pick their look in UnlockLane.
    if (!normal.IsActiveSelf()) continue;
    normal.SetActive(false);
    _physicalGoldenLanes.at(i).VisuelActivObject->SetActive(true);
  }
}

int EntryQueueController::GetBetterLane() const {
  int best = kNoLane;
  // Starting from the limit rules out full lanes. With a limit of 10, counts of 3, 2 and 2 give
  // lane 1, as a tie keeps the earlier lane; 10, 10 and 10 give kNoLane.
  int fewest = _nbMaxByLane;
  for (int lane = 0; lane < GetNextLaneToUnlock(); ++lane) {
    if (GetNbLaneByIndex(lane) >= fewest) continue;
    fewest = GetNbLaneByIndex(lane);
    best = lane;
  }
  return best;
}

Vec3 EntryQueueController::GetDestinationByLaneIndexAndPlace(int lane, int place) const {
  // Place 1 is the lane's first place itself; at a spacing of 0.75, place 3 lies 1.5 further back.
  return PlaceInLane(_physicalLanes.at(lane).FirstPlace->Position(), _distanceBetweenPlaces, place);
}

void EntryQueueController::AddToNbLane(int lane, CrowdBehaviour& visitor) {
  _crowdListOnLane.at(lane).emplace_back(visitor);
}

/// The visitor pays here, where its coin rises: the cashier admits whoever heads the lane, and moving up after the last
/// admission lets through some who never reached the cashier.
void EntryQueueController::RemoveToNbLane(int lane, CrowdBehaviour& visitor) {
  std::erase(_crowdListOnLane.at(lane), &visitor);
  _currencyController->CustomerEnterThePark(lane);
  FxController::Instance()->EmitMoney(GetDestinationByLaneIndexAndPlace(lane, 1),
                                      _currencyController->GetCurrentTicketCost(), /*isShop=*/false);
}

int EntryQueueController::GetNbLaneByIndex(int lane) const {
  return static_cast<int>(_crowdListOnLane.at(lane).size());
}

std::vector<int> EntryQueueController::GetNbWaitersInLanes() const {
  std::vector<int> counts;
  for (int lane = 0; lane < GetNextLaneToUnlock(); ++lane) counts.push_back(GetNbLaneByIndex(lane));
  return counts;
}

void EntryQueueController::AddWaiterByIndex(int lane) { _entryQueue->AddWaiterByIndex(lane); }

// Raises only the cashiers' counts, not the crowd lists. The limit here is each lane's maxWaiters,
// not the limit GetBetterLane uses, and waiters beyond it are dropped.
void EntryQueueController::TempAddBusWaiter(int count) { _entryQueue->AddWaitersEquallyOnLanes(count, false); }

void EntryQueueController::MoveEntryQueue(int lane) {
  const Vec3 firstPlace = GetDestinationByLaneIndexAndPlace(lane, 1);
  const std::vector<Ref<CrowdBehaviour>> queue = _crowdListOnLane.at(lane);  // a copy: the first one leaves the list
  for (const Ref<CrowdBehaviour>& visitor : queue) visitor->NextPlace(firstPlace, _distanceBetweenPlaces);
}

/// The cashier only counts visitors who reached their place, yet admits the first of the list, who may still be on the
/// way. Moving up twice more once the count runs out keeps those left over from standing there for good.
Routine EntryQueueController::FixEntryBug(int lane) {
  // With nobody left over there is nothing to move, now or after the wait.
  if (_crowdListOnLane.at(lane).empty()) co_return;
  MoveEntryQueue(lane);
  co_await StaticWaitForSeconds::wfs2;
  MoveEntryQueue(lane);
}

void EntryQueueController::UpgradeEntry(int index) {
  // Also rejects an index out of range, so the lookups below can rely on it.
  if (!GetUpgrade(_currencyController->GetCurrentMoney(), index)) return;
  IdleFeature& feature = GetEntryFeature(index);
  const bool opens = feature.IsLocked();
  // A locked lane must be exactly the next one, which keeps the open lanes without gaps; a lane
  // that already has a level must be among the open ones.
  if (opens ? index != GetNextLaneToUnlock() : index >= GetNextLaneToUnlock()) return;

  HapticFeedbackHandler::Trigger(HapticFeedbackType::ImpactLight);
  // Read before the unlock, after which the next level's price would be that of the level beyond
  // the one bought.
  const Money price = feature.GetNextLevelPrice();
  feature.UnlockNextLevel();
  // Must run before the cashier is fetched below, since it is what adds that lane to the list.
  if (opens) OpenBoughtLane(index);
  ChargeFor(price);

  EntryLane& lane = _entryQueue->lanes[index];
  lane.maxWaiters = feature.GetCurrentLevelData<int>("maxSize");
  lane.waiterTimeToEnter = CashierTimeOf(feature);
  SetNbPersonPerMin(GetNbPersonPerMinFromAllLanes());

  _uiController->UpdateEntry(index);
  _uiController->UpdateFxLanes(index);
  SoundManager::Instance()->PlayClickUpgrade();
}

void EntryQueueController::OpenBoughtLane(int index) {
  if (index == 0) AdvanceTutorial();
  UnlockLane(GetEntryFeature(index), index);
  PlayOpeningFx(index);

  // The last lane has no successor whose panel could be shown.
  if (index + 1 == std::ssize(_entryFeatures)) return;
  _uiController->SetLanePanelActive(true, index + 1);
  _uiController->UpdateEntry(index + 1);
}

/// Waits until the panel is out of the way.
Routine EntryQueueController::PlayOpeningFx(int index) {
  while (_uiController->IsInUI()) co_await RealSeconds(0.1);
  co_await StaticWaitForSeconds::wfs0_5;

  // The burst is looked up beside the normal look even when the golden one is showing. A lane
  // without one opens with no effect or sound.
  SceneObject* burst = _physicalLanes[index].VisuelActivObject->Parent()->Find(kLevelUpParticleName);
  if (!burst) co_return;
  RestartEffect(*burst);
  SoundManager::Instance()->PlayThresholdFx(burst->Position());
}

bool EntryQueueController::GetUpgrade(const Money& money, int index) const {
  // The bounds come first, so the feature is read only for a valid index.
  return index >= 0 && index < std::ssize(_entryFeatures) && _entryFeatures[index].CanAffordNextLevel(money);
}

IdleFeature& EntryQueueController::GetEntryFeature(int index) const {
  return _entryStat->GetCategoryFeatures(StaticStrings::CategoryLanes).at(index);
}

int EntryQueueController::GetNbPersonPerMinFromAllLanes() const { return _entryQueue->GetNbPersonPerMinute(); }

void EntryQueueController::SetNbPersonPerMin(int count) {
  _nbPersonPerMinute = count == 0 ? kFallbackPersonsPerMinute : count;
}

float EntryQueueController::GetNbPerMinuteOnFeature(const IdleFeature& feature) { return 60 / CashierTimeOf(feature); }

float EntryQueueController::GetAdmissionsPerMinuteOnFeature(const IdleFeature& feature) {
  // Applies the golden gate's halving: a 2 s level gives 60 a minute here, but 30 from
  // GetNbPerMinuteOnFeature.
  return EntryLane::AdmissionsPerMinute(CashierTimeOf(feature));
}

float EntryQueueController::GetAdmissionsPerMinute() const { return _entryQueue->GetAdmissionsPerMinute(); }

}  // namespace Vantoly
