#pragma once

#include <vector>

#include "game/taps/tappable.h"

namespace Engine {
class Animator;
}

namespace Vantoly {

/// Carries an enclosure's index.
using EventEnclos = Signal<int>;

/// One enclosure in the park: the look it has, and where visitors stand to watch it.
class EnclosBehaviour final : public Tappable {
 public:
  /// An animal that cannot be bought yet.
  void SetToDiscover();
  /// The next animal to buy.
  void SetLock();
  void SetVisuelPallier(int pallier);

  /// Chooses the look that `EventUpdateVisuel` changes to, halfway through the tier animation.
  void SetPallierIndex(int pallier) { _currentPallierIndex = pallier; }
  void EventUpdateVisuel() { SetVisuelPallier(_currentPallierIndex); }
  /// Restarts the animator, and plays the tier animation when `changePallier`.
  void SetAnimator(bool active, bool changePallier);

  /// Hands out the watching places in turn.
  [[nodiscard]] Vec3 GetNextCrowdDestination();
  [[nodiscard]] Vec3 GetEnclosPosition() const;

  EventEnclos enclosEvent;

 private:
  friend class ParkBuilder;

  static constexpr int kNoPallier = -1;

  void OnTap() override;
  void ShowPallier(int pallier);

  int _index = 0;
  Ref<Animator> _animator;
  std::vector<Ref<SceneObject>> _visuelPalliers;
  Ref<SceneObject> _visuelLock;
  Ref<SceneObject> _visuelUndiscovered;
  std::vector<Vec3> _places;

  size_t _currentIndexPlace = 0;
  int _currentPallierIndex = 0;
};

}  // namespace Vantoly
