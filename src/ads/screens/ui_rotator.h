#pragma once

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace Tarnic::Ads {

/// Keeps its object turning, also while the game's time stands still.
class UIRotator final : public Component {
 public:
  /// Degrees a second about each axis.
  Vec3 rotationSpeed{0, 0, 180};

 private:
  void Update() override {
    Object().SetRotation(FromEuler(ToEuler(Object().Rotation()) + rotationSpeed * Time::UnscaledDelta()));
  }
};

}  // namespace Tarnic::Ads
