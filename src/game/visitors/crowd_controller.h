#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"
#include "game/visitors/crowd_action_type.h"

namespace Vantoly {

class CrowdBehaviour;
class EnclosController;
class EntryQueueController;
class GatesPopupManager;
class MiniShopController;

/// Owns the pool of visitors, and tells each where the next stage of its visit is.
class CrowdController final : public Component {
 public:
  /// Null until a park has started.
  [[nodiscard]] static Ref<CrowdController> Instance();

  void Init();
  void CrowdUpdate();

  /// One visitor steps off the bus; none does while the whole pool is in the park.
  void SpawnCrowdBehaviours();
  void SetDestinationByType(CrowdBehaviour& visitor, CrowdActionType action);
  void RemoveFromLane(CrowdBehaviour& visitor, int lane);
  /// A visitor found every lane full.
  void OfferOpenGates() const;
  /// Puts the visitor back in the pool.
  void ExitMap(CrowdBehaviour& visitor);
  /// Puts every visitor back. The lanes' lists are left to their own reset.
  void ResetMap();
  void Reset() { ResetMap(); }

  [[nodiscard]] const std::vector<Ref<CrowdBehaviour>>& GetTotalCrowdBehaviours() const {
    return _totalCrowdBehaviours;
  }
  /// The visitors in the park, in the order they came.
  [[nodiscard]] const std::vector<Ref<CrowdBehaviour>>& GetSpawnedCrowdBehaviours() const {
    return _spawnedCrowdBehaviours;
  }

 private:
  friend class ParkBuilder;

  Routine ShowCrowdSoon();
  [[nodiscard]] CrowdBehaviour* TakeParkedVisitor();
  [[nodiscard]] Vec3 PrepareDestination(CrowdBehaviour& visitor, CrowdActionType action);
  [[nodiscard]] Vec3 JoinLane(CrowdBehaviour& visitor);
  [[nodiscard]] Vec3 ChooseEnclos(CrowdBehaviour& visitor) const;

  Ref<EnclosController> _enclosController;
  Ref<EntryQueueController> _entryQueueController;
  Ref<GatesPopupManager> _gatesPopupManager;
  Ref<MiniShopController> _miniShopController;
  std::vector<Ref<CrowdBehaviour>> _totalCrowdBehaviours;
  Vec3 _spawnPosition{0};
  std::vector<Vec3> _entryTransforms;
  std::vector<Vec3> _hallTransforms;
  std::vector<Vec3> _endMapTransform;
  Vec3 _exitTransform{0};
  Ref<SceneObject> _crowdObject;
  float _crowdSpeed = 3.5f;
  float _timeWatchingEnclos = 4;

  std::vector<Ref<CrowdBehaviour>> _spawnedCrowdBehaviours;
  size_t _lastIndexSpawned = 0;
};

}  // namespace Vantoly
