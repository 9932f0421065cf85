#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Vantoly {

/// Puts its object's UI rect back whenever that becomes active, so that a reopened list starts at its top.
class ReplaceScrollUI final : public Component {
 public:
  explicit ReplaceScrollUI(Vec2 initPos = Vec2(0)) : _initPos(initPos) {}

 private:
  void OnEnable() override;

  Vec2 _initPos;
};

}  // namespace Vantoly
