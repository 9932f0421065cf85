#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Vantoly {

/// Greets a player who opens the park or returns to it, one thing at a time: the clock, the double-money booster, the
/// earnings while away, and last the daily reward.
class ComeBackDirector final : public Component {
 private:
  void OnStart() override;
  void OnApplicationFocus(bool hasFocus) override;

  Task<> CatchUp();
};

}  // namespace Vantoly
