#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Vantoly {

class CrowdBehaviour;
class CrowdController;

/// Has visitors step aside for one another. Only their figures move, so no visit takes longer for it.
class CrowdSpacing final : public Component {
 public:
  explicit CrowdSpacing(Ref<CrowdController> crowd) : _crowd(std::move(crowd)) {}

 private:
  struct Figure {
    CrowdBehaviour* visitor;
    Vec3 position;
    /// What would take it clear of its neighbours.
    Vec3 push{0};
    /// The figure filed before it in the same square.
    int previous = 0;
  };

  void LateUpdate() override;
  void FindPushes();

  Ref<CrowdController> _crowd;
  std::vector<Figure> _figures;
  std::vector<int> _lastInSquare;
};

}  // namespace Vantoly
