#pragma once

#include <memory>
#include <vector>

#include "engine/geometry/mesh.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Vantoly {

class CrowdController;

/// Dresses the pool of visitors from lists of colours, hairstyles and hats.
class CrowdCustomizer final : public Component {
 public:
  /// Gives every visitor a random look; one in four wears a hat.
  void Randomize();

 private:
  friend class ParkBuilder;

  Ref<CrowdController> _crowdController;
  std::vector<Color> _skinColor;
  std::vector<Color> _topColor;
  std::vector<Color> _botColor;
  std::vector<Color> _hairColor;
  std::vector<Color> _hatColor;
  std::vector<std::shared_ptr<const Mesh>> _hairMesh;
  std::vector<std::shared_ptr<const Mesh>> _hatMesh;
};

}  // namespace Vantoly
