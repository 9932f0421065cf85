#pragma once

#include <filesystem>
#include <vector>

#include "game/economy/money.h"
#include "support/e2e/game_test.h"

namespace Testing {

/// A test that starts, again and again, from one save with something to lose.
class PlayedSaveTest : public GameTest {
 protected:
  /// Plays from a fresh install to a little way into the second park, quits with no money, and keeps the data folder.
  void PlayAndKeepSave();
  /// Plays on in the running game, with money enough to buy a good deal more than the save holds.
  void GoShopping();
  /// Makes `dataDir` a copy of the kept folder.
  void RestoreSave(const std::filesystem::path& dataDir) const;
  /// The kept folder's files, relative to it, in order of name.
  [[nodiscard]] std::vector<std::filesystem::path> KeptFiles() const;

  /// Expects the park that `after` describes to be that of `before`, with no level lower. Both are `State()`s.
  static void ExpectNoLevelLost(const Engine::Json& before, const Engine::Json& after);
  [[nodiscard]] static Vantoly::Money MoneyIn(const Engine::Json& state);

  const std::filesystem::path keptSave = folder.Path() / "kept";
  Engine::Json keptState;
  Vantoly::Money nextAscendCost;
};

}  // namespace Testing
