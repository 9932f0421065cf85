#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"
#include "game/visitors/crowd_action_type.h"

namespace Engine {
class Animator;
class ModelRenderer;
class NavAgent;
struct Mesh;
}  // namespace Engine

namespace Vantoly {

class CrowdController;

/// One pooled visitor. It decides when a stage of its visit is over; the crowd controller says where the next one is.
class CrowdBehaviour final : public Component {
 public:
  /// Takes it out of the pool.
  void Spawn(Vec3 position, float watchSeconds, float speed);
  void CrowdUpdate();
  /// Parks it.
  void ExitMap();
  [[nodiscard]] bool IsInPark() const { return _isInPark; }

  [[nodiscard]] CrowdActionType GetAction() const { return _currentAction; }
  void SetAction(CrowdActionType action);
  [[nodiscard]] Vec3 GetCurrentDestination() const { return _currentDestination; }
  void SetDestination(Vec3 destination) { _currentDestination = destination; }
  [[nodiscard]] SceneObject& GetTransform() const { return Object(); }
  void StartTimer();

  // At the entry

  [[nodiscard]] int GetCurrentLaneIndex() const { return _currentLaneIndex; }
  void SetCurrentLane(int lane) { _currentLaneIndex = lane; }
  void SetPlaceInLane(int place) { _currentPlaceInLane = place; }
  /// Moves up one place, and from the first one into the park.
  void NextPlace(Vec3 firstPlace, float spacing);
  void ExitLane();
  /// No lane has room: it waits, angrily, and the second time it leaves for the map exit that is its destination.
  void NoPlace();
  /// Ends that wait.
  void RecheckIfCanEnter();

  // At the enclosures

  [[nodiscard]] int GetNbEnclosWatched() const { return _currentNbEnclosWatched; }
  [[nodiscard]] bool IsFirstEnclosFaraway() const { return _firstEnclosFarAway; }
  void SetEnclosToWatchPosition(Vec3 position) { _enclosToWatchPosition = position; }

  // Its looks

  /// How far its figure stands from where it is, to make room for others.
  [[nodiscard]] Vec3 Sidestep() const { return _sidestep; }
  void SetSidestep(Vec3 sidestep);
  /// Either mesh may be null.
  void SetAppearance(std::shared_ptr<const Mesh> hairMesh, std::shared_ptr<const Mesh> hatMesh, Color skin, Color top,
                     Color bottom, Color hair, Color hat);

 private:
  friend class ParkBuilder;

  void UpdateAction();
  void Enter(CrowdActionType action);
  void EnterOnArrival(CrowdActionType action);
  [[nodiscard]] bool CanNextDestination() const;
  void WatchEnclos();
  [[nodiscard]] CrowdActionType NextSight() const;
  void UpdateWalking();

  Ref<CrowdController> _crowdController;
  Ref<NavAgent> _agent;
  Ref<SceneObject> _visualObject;
  Ref<Animator> _animator;
  Ref<ModelRenderer> _bodyRenderer;
  Ref<ModelRenderer> _hairRenderer;
  Ref<ModelRenderer> _hatRenderer;
  Ref<SceneObject> _angrySmileyTransform;
  Ref<SceneObject> _loveObject;
  /// Faces the camera.
  Quat _smileyRotation = FromEuler({45, -40, 0});

  CrowdActionType _currentAction = CrowdActionType::NOTHING;
  Vec3 _currentDestination{0};
  Vec3 _enclosToWatchPosition{0};
  Vec3 _exitDestination{0};
  Vec3 _sidestep{0};
  float _timeWatchingEnclos = 4;
  float _timeBuyInShop = 2;
  /// When the watching or the shopping began.
  double _timer = 0;
  int _currentLaneIndex = 0;
  int _currentPlaceInLane = 0;
  int _nbEnclosToWatch = 2;
  int _currentNbEnclosWatched = 0;
  /// Once drawn, it holds for all later visits.
  bool _firstEnclosFarAway = false;
  bool _canLove = true;
  bool _noPlace = false;
  bool _hadWait = false;
  bool _isWalking = false;
  /// It follows its destination: false while parked, and while it waits for a lane.
  bool _spawned = false;
  bool _isInPark = false;
};

/// Receives the angry face's animation event that ends a visitor's wait.
class CrowdWaitEvent final : public Component {
 public:
  explicit CrowdWaitEvent(Ref<CrowdBehaviour> visitor) : _crowdBehaviour(std::move(visitor)) {}

  void Check() { _crowdBehaviour->RecheckIfCanEnter(); }

 private:
  Ref<CrowdBehaviour> _crowdBehaviour;
};

}  // namespace Vantoly
