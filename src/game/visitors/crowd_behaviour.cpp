/*
 * Drives one visitor through its visit. Each CrowdUpdate tests whether the current stage is over;
 * if so, the crowd controller picks the next destination and writes it back together with the
 * action, and the agent receives it later in the same update. NextPlace moves the visitor along a
 * lane and then into the hall, while NoPlace halts one that found no room until RecheckIfCanEnter.
 * Spawn has to come before the updates, because it resets the flags and counters that an earlier
 * visit left behind.
 */
#include "game/visitors/crowd_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/data/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/world/model_renderer.h"
#include "game/entry/entry_queue_controller.h"
#include "game/visitors/crowd_controller.h"
#include "game/visitors/static_ids.h"

namespace Vantoly {
namespace {

using enum CrowdActionType;

constexpr float kArrivalDistance = 1;
/// Any slower counts as standing.
constexpr float kWalkingSpeed = 0.2f;

bool OneIn(int chances) { return Random::Shared().Range(0, chances) == 0; }

}  // namespace

void CrowdBehaviour::Spawn(Vec3 position, float watchSeconds, float speed) {
  _currentPlaceInLane = 0;
  _currentAction = EXIT_BUS;
  _currentNbEnclosWatched = 0;

  _agent->SetEnabled(true);
  _agent->Teleport(position);
  _agent->speed = speed;
  _agent->updatesRotation = true;  // an ascend may have parked it while it was watching

  _timeWatchingEnclos = watchSeconds;
  _timeBuyInShop = watchSeconds * 0.5f;
  _nbEnclosToWatch = Random::Shared().Range(1, 3);
  if (OneIn(2)) _firstEnclosFarAway = true;

  _angrySmileyTransform->SetActive(false);
  _loveObject->SetActive(false);
  _visualObject->SetActive(true);
  _animator->SetEnabled(true);
  _isInPark = _spawned = _canLove = true;
  _hadWait = _noPlace = false;
}

// Clearing _isInPark lets TakeParkedVisitor hand it out again. The controller's list of spawned
// visitors is not touched here, so callers take it off that list themselves.
void CrowdBehaviour::ExitMap() {
  _currentAction = NOTHING;
  _isInPark = _spawned = false;
  _agent->SetEnabled(false);
  _visualObject->SetActive(false);
  _animator->SetEnabled(false);
}

void CrowdBehaviour::CrowdUpdate() {
  if (_noPlace) _angrySmileyTransform->SetRotation(_smileyRotation);
  UpdateAction();
  // Tested after UpdateAction, which may just have parked the visitor or made it wait; neither may
  // be sent walking.
  if (_spawned) _agent->SetDestination(_currentDestination);
  UpdateWalking();
}

// Stages that do not set autoBraking inherit it: GOTO_ENTRY and GOTO_LANE keep the true from
// EXIT_BUS, which also undoes the false that GOTO_EXIT left on the previous visit.
void CrowdBehaviour::UpdateAction() {
  switch (_currentAction) {
    case EXIT_BUS: _agent->autoBraking = true; return EnterOnArrival(GOTO_ENTRY);
    case GOTO_ENTRY: return EnterOnArrival(GOTO_LANE);
    case GOTO_LANE: return EnterOnArrival(IN_LANE);
    case IN_LANE:  // the lane moves it on
      _agent->autoBraking = true;
      return;
    case GOTO_HALL: _agent->autoBraking = false; return EnterOnArrival(GOTO_ENCLOS);
    case GOTO_ENCLOS:
      _canLove = true;
      _agent->autoBraking = false;
      return EnterOnArrival(WATCH_ENCLOS);
    case WATCH_ENCLOS: return WatchEnclos();
    case GOTO_SHOP: _agent->autoBraking = false; return EnterOnArrival(WAIT_IN_SHOP);
    case WAIT_IN_SHOP:
      _agent->autoBraking = true;
      if (Time::Game() > _timer + _timeBuyInShop) Enter(NextSight());
      return;
    case GOTO_EXIT: _agent->autoBraking = false; return EnterOnArrival(GOTO_END_MAP);
    case GOTO_END_MAP:
      if (CanNextDestination()) _crowdController->ExitMap(*this);
      return;
    case NOTHING: return;
  }
}

// The visitor may end up in another stage than the one asked for: GOTO_LANE turns into NoPlace
// when no lane has room.
void CrowdBehaviour::Enter(CrowdActionType action) { _crowdController->SetDestinationByType(*this, action); }

void CrowdBehaviour::EnterOnArrival(CrowdActionType action) {
  if (CanNextDestination()) Enter(action);
}

// The distance is three-dimensional, so a difference in height counts too, and it must be below
// kArrivalDistance, not equal to it.
bool CrowdBehaviour::CanNextDestination() const {
  return _agent->GetPathStatus() == PathStatus::Complete &&
         glm::distance(_agent->Position(), _currentDestination) < kArrivalDistance;
}

void CrowdBehaviour::WatchEnclos() {
  _agent->autoBraking = true;
  // The agent must stop steering the rotation, or it would compete with the one set below. It gets
  // it back when the watching ends.
  _agent->updatesRotation = false;
  const Vec3 toEnclos = _enclosToWatchPosition - _agent->Position();
  // Yaw from the z axis: an enclosure straight along +z gives 0 degrees, one along +x gives
  // atan2(1, 0), which is 90. Height is ignored, so the visitor stays upright.
  Object().SetRotation(glm::angleAxis(std::atan2(toEnclos.x, toEnclos.z), Vec3(0, 1, 0)));

  // The exchange allows one draw per enclosure; without it the chance would be drawn again on
  // every update. GOTO_ENCLOS sets the flag anew.
  if (std::exchange(_canLove, false) && OneIn(30)) _loveObject->SetActive(true);
  if (_loveObject->IsActiveSelf()) _loveObject->SetRotation(_smileyRotation);
  if (Time::Game() <= _timer + _timeWatchingEnclos) return;

  _agent->updatesRotation = true;
  // Counted before the next stage is chosen, so a detour to the shop neither adds a sight nor
  // loses one. With two to watch, NextSight gives GOTO_ENCLOS at a count of 1 and GOTO_EXIT at 2.
  ++_currentNbEnclosWatched;
  Enter(OneIn(12) ? GOTO_SHOP : NextSight());
}

CrowdActionType CrowdBehaviour::NextSight() const {
  return _currentNbEnclosWatched < _nbEnclosToWatch ? GOTO_ENCLOS : GOTO_EXIT;
}

void CrowdBehaviour::UpdateWalking() {
  const bool isWalking = glm::length(_agent->Velocity()) > kWalkingSpeed;
  if (std::exchange(_isWalking, isWalking) == isWalking) return;
  _animator->SetBool(StaticAnimatorId::Walking, isWalking);
  _animator->SetEnabled(true);  // it pauses between changes
}

void CrowdBehaviour::SetAction(CrowdActionType action) {
  _currentAction = action;
  // Only a visitor that got a lane after waiting calms down here. A refused one never reaches this
  // with GOTO_LANE, so _hadWait survives for NoPlace to see.
  if (action != GOTO_LANE || !_hadWait) return;
  _angrySmileyTransform->SetActive(false);
  _noPlace = _hadWait = false;
}

void CrowdBehaviour::StartTimer() { _timer = Time::Game(); }

// From place 2 it walks to place 1; from place 1 the count drops to 0, and it leaves the lane for
// the hall.
void CrowdBehaviour::NextPlace(Vec3 firstPlace, float spacing) {
  if (--_currentPlaceInLane > 0) return SetDestination(PlaceInLane(firstPlace, spacing, _currentPlaceInLane));
  ExitLane();
  Enter(GOTO_HALL);
}

void CrowdBehaviour::ExitLane() { _crowdController->RemoveFromLane(*this, _currentLaneIndex); }

// Expects the controller to have just set a map exit as the destination. The first refusal stores
// that exit in _exitDestination, and the second goes there, discarding the newly picked one.
void CrowdBehaviour::NoPlace() {
  if (_hadWait) {
    _currentAction = GOTO_END_MAP;
    _currentDestination = _exitDestination;
  } else {
    _spawned = false;
    _currentAction = NOTHING;
    _exitDestination = std::exchange(_currentDestination, _agent->Position());
    _agent->Teleport(_currentDestination);  // it has to stand on its destination when it tries again
  }
  _hadWait = _noPlace = true;
  _angrySmileyTransform->SetActive(true);
  _crowdController->OfferOpenGates();
}

// Its destination is the spot where it stands, so GOTO_ENTRY counts as arrived once the path is
// complete, and the lanes are tried again.
void CrowdBehaviour::RecheckIfCanEnter() {
  SetAction(GOTO_ENTRY);
  _spawned = true;
}

void CrowdBehaviour::SetSidestep(Vec3 sidestep) {
  constexpr float kUnnoticeable = 0.002f;
  if (glm::length(sidestep) < kUnnoticeable) sidestep = Vec3(0);
  // Only a repeated zero is skipped. The same nonzero offset must be applied again, since the
  // visitor may have turned meanwhile.
  if (sidestep == Vec3(0) && _sidestep == Vec3(0)) return;
  _sidestep = sidestep;
  // The conjugate undoes the visitor's own rotation, so the figure shifts in the parent's axes:
  // turned 90 degrees about y, a sidestep of (1, 0, 0) becomes (0, 0, 1) locally.
  _visualObject->SetLocalPosition(glm::conjugate(Object().LocalRotation()) * sidestep);
}

void CrowdBehaviour::SetAppearance(std::shared_ptr<const Mesh> hairMesh, std::shared_ptr<const Mesh> hatMesh,
                                   Color skin, Color top, Color bottom, Color hair, Color hat) {
  _bodyRenderer->SetTint(Tint::Skin, skin);
  _bodyRenderer->SetTint(Tint::Top, top);
  _bodyRenderer->SetTint(Tint::Bottom, bottom);
  _hairRenderer->SetMesh(std::move(hairMesh));
  _hairRenderer->SetTint(Tint::Hair, hair);
  _hatRenderer->SetMesh(std::move(hatMesh));
  _hatRenderer->SetTint(Tint::Hat, hat);
}

}  // namespace Vantoly
