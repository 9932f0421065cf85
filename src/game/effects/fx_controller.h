#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/data/big_int.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Engine {
class WorldText;
}

namespace Vantoly {

/// Hides an object and shows it again, which plays its animations and particles from the start.
void RestartEffect(SceneObject& effect);

/// Plays the floating money texts and the level-up bursts, each from a pool used in turn.
class FxController final : public Component {
 public:
  /// Null until a park has started.
  [[nodiscard]] static Ref<FxController> Instance();

  void Init();
  void EmitMoney(Vec3 position, const BigInt& amount, bool isShop);
  /// The caller plays the sound.
  void EmitEnclos(Vec3 position);
  void EmitGoldenGates();

 private:
  friend class ParkBuilder;

  /// A text floats up from its parent object, which is what gets placed.
  std::vector<Ref<WorldText>> _textMoneyGain;
  std::vector<Ref<SceneObject>> _levelUpObjects;
  Vec3 _moneyOffsetPosition{0};
  Vec3 _moneyShopOffsetPosition{0};
  Vec3 _levelUpOffsetPosition{0};
  Ref<SceneObject> _gatesTransf;

  size_t _currentIndexText = 0;
  size_t _currentIndexParam = 0;
};

}  // namespace Vantoly
