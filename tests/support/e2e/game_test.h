#pragma once

#include "support/e2e/running_game.h"
#include "support/engine/engine_test.h"

namespace Testing {

/// A test of the whole program with the shipped settings: `Launch(); Play("until Park\ntap OpenSettings");`.
class GameTest : public EngineTest, public RunningGame {
 protected:
  GameTest() : RunningGame(static_cast<TestDevice&>(*this)) {}
};

}  // namespace Testing
