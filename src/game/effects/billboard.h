#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Vantoly {

/// Keeps its object turned to the main camera, or away from it.
class Billboard final : public Component {
 public:
  bool inverted = false;

 private:
  void Update() override;
};

}  // namespace Vantoly
