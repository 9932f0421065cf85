#pragma once

#include "engine/core/waits.h"
#include "game/economy/money.h"

namespace Engine {
class SceneObject;
}

namespace Vantoly {

/// A reward comes once its popup has left the screen.
constexpr Wait kRewardDelay = GameSeconds(0.5);

/// Gives the player the amount, with its sound and that effect.
void PayOut(const Money& amount, SceneObject& fx);

}  // namespace Vantoly
