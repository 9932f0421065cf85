/*
 * Keeps the pool of visitors and the list of those now in the park, and turns each stage a visitor
 * asks for into a destination. A visitor calls SetDestinationByType when a stage ends, and the
 * controller consults the lanes, enclosures or shops and writes the result back into it. Leaving
 * runs the other way: the visitor calls ExitMap, which drops it from the list in the middle of
 * CrowdUpdate's loop.
 */
#include "game/visitors/crowd_controller.h"

#include "engine/data/random.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/scene_object.h"
#include "game/enclosures/enclos_behaviour.h"
#include "game/enclosures/enclos_controller.h"
#include "game/entry/entry_queue_controller.h"
#include "game/offers/boosts/gates_popup_manager.h"
#include "game/park/static_wait_for_seconds.h"
#include "game/shops/mini_shop_controller.h"
#include "game/visitors/crowd_behaviour.h"

namespace Vantoly {
namespace {

using enum CrowdActionType;

constexpr int kPathFindingIterationsPerFrame = 400;

}  // namespace

Ref<CrowdController> CrowdController::Instance() { return Slot<Ref<CrowdController>>(); }

void CrowdController::Init() {
  Slot<Ref<CrowdController>>() = this;
  SetPathFindingIterationsPerFrame(kPathFindingIterationsPerFrame);
  ShowCrowdSoon();
}

Routine CrowdController::ShowCrowdSoon() {
  co_await StaticWaitForSeconds::wfs1_5;
  _crowdObject->SetActive(true);
}

void CrowdController::CrowdUpdate() {
  // The size is read again on every pass because a visitor can erase itself during its update. If
  // A leaves from A, B, C, then B slides to index 0 and is updated next.
  for (size_t i = 0; i < _spawnedCrowdBehaviours.size();) {
    CrowdBehaviour& visitor = *_spawnedCrowdBehaviours[i];
    visitor.CrowdUpdate();
    if (visitor.IsInPark()) ++i;  // one that left has made room for the next at this same index
  }
}

void CrowdController::SpawnCrowdBehaviours() {
  CrowdBehaviour* visitor = TakeParkedVisitor();
  if (!visitor) return;
  visitor->Spawn(_spawnPosition, _timeWatchingEnclos, _crowdSpeed);
  _spawnedCrowdBehaviours.emplace_back(visitor);
  // Replaces the destination left from an earlier visit. EXIT_BUS yields the spawn position, where
  // the visitor already stands.
  SetDestinationByType(*visitor, EXIT_BUS);
}

// Searches round the pool from where the last search stopped: with three visitors and the index at
// 2, it tries 2, 0, 1. Returns null if all are in the park or the pool is empty. The visitor is
// not marked as taken until Spawn.
CrowdBehaviour* CrowdController::TakeParkedVisitor() {
  for (size_t tries = 0; tries < _totalCrowdBehaviours.size(); ++tries) {
    CrowdBehaviour& visitor = *_totalCrowdBehaviours[_lastIndexSpawned];
    _lastIndexSpawned = (_lastIndexSpawned + 1) % _totalCrowdBehaviours.size();
    if (!visitor.IsInPark()) return &visitor;
  }
  return nullptr;
}

void CrowdController::SetDestinationByType(CrowdBehaviour& visitor, CrowdActionType action) {
  if (action == GOTO_LANE && _entryQueueController->GetBetterLane() == EntryQueueController::kNoLane) {
    // Has to precede NoPlace, which reads this destination as the way out.
    visitor.SetDestination(PrepareDestination(visitor, GOTO_END_MAP));
    visitor.NoPlace();
    return;
  }
  visitor.SetAction(action);
  visitor.SetDestination(PrepareDestination(visitor, action));
}

// More than a lookup: depending on the stage it also joins a lane, reports a waiter, starts the
// timer or stores the enclosure to face. Call it once per stage entered.
Vec3 CrowdController::PrepareDestination(CrowdBehaviour& visitor, CrowdActionType action) {
  Random& random = Random::Shared();
  switch (action) {
    case EXIT_BUS: return _spawnPosition;
    case GOTO_ENTRY: return random.Pick(_entryTransforms);
    case GOTO_LANE: return JoinLane(visitor);
    // Keeps the current destination, the place that JoinLane gave.
    case IN_LANE: _entryQueueController->AddWaiterByIndex(visitor.GetCurrentLaneIndex()); break;
    case GOTO_HALL: return random.Pick(_hallTransforms);
    case GOTO_ENCLOS: return ChooseEnclos(visitor);
    case WATCH_ENCLOS:
    case WAIT_IN_SHOP: visitor.StartTimer(); return visitor.GetTransform().Position();
    case GOTO_SHOP: return _miniShopController->GetShopRandomPosition();
    case GOTO_EXIT: return _exitTransform;
    case GOTO_END_MAP: return random.Pick(_endMapTransform);
    case NOTHING: break;
  }
  return visitor.GetCurrentDestination();
}

// A lane must have room, which SetDestinationByType checks first. The place is read before the
// visitor is added, so it reflects the lane without it.
Vec3 CrowdController::JoinLane(CrowdBehaviour& visitor) {
  const int lane = _entryQueueController->GetBetterLane();
  const int place = _entryQueueController->NumLastPlaceByLaneIndex(lane);
  visitor.SetCurrentLane(lane);
  visitor.SetPlaceInLane(place);
  _entryQueueController->AddToNbLane(lane, visitor);
  return _entryQueueController->GetDestinationByLaneIndexAndPlace(lane, place);
}

Vec3 CrowdController::ChooseEnclos(CrowdBehaviour& visitor) const {
  // True when both sides agree. A visitor with the flag set gets the second enclosure at a count
  // of 0 and the first one afterwards; without the flag it is the other way round.
  const bool goesFar = visitor.IsFirstEnclosFaraway() == (visitor.GetNbEnclosWatched() == 0);
  EnclosBehaviour& enclos = goesFar ? _enclosController->GetSecondEnclosCrowdDestination()
                                    : _enclosController->GetFirstEnclosCrowdDestination();
  visitor.SetEnclosToWatchPosition(enclos.GetEnclosPosition());
  return enclos.GetNextCrowdDestination();
}

void CrowdController::RemoveFromLane(CrowdBehaviour& visitor, int lane) {
  _entryQueueController->RemoveToNbLane(lane, visitor);
}

void CrowdController::OfferOpenGates() const { _gatesPopupManager->ShowOrRefreshPopup(); }

void CrowdController::ExitMap(CrowdBehaviour& visitor) {
  std::erase(_spawnedCrowdBehaviours, &visitor);
  visitor.ExitMap();
}

void CrowdController::ResetMap() {
  // The list is emptied before the loop, and each visitor's own ExitMap is called, which does not
  // erase from it.
  for (const Ref<CrowdBehaviour>& visitor : std::exchange(_spawnedCrowdBehaviours, {})) visitor->ExitMap();
}

}  // namespace Vantoly
