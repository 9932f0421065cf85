#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Vantoly {

class ShopBehaviour;

/// Opens as many shops as the ascend level allows and keeps them filling.
class MiniShopController final : public Component {
 public:
  [[nodiscard]] static int GetNbShopPerAscend(int ascend);

  void Init();
  void UpdateShops();
  /// Empties the open shops and opens those of the new ascend level.
  void Reset();

  /// Somewhere to stand at an open shop.
  [[nodiscard]] Vec3 GetShopRandomPosition() const;

 private:
  friend class ParkBuilder;

  std::vector<Ref<ShopBehaviour>> _shopBehaviours;
  std::vector<Ref<ShopBehaviour>> _currentShopBehaviours;
};

}  // namespace Vantoly
