/*
 * Plays the game up to a save worth keeping, copies its data folder to `keptSave`, and restores
 * that copy wherever a test wants it. `PlayAndKeepSave` must run first, because it also sets
 * `nextAscendCost`, which `GoShopping` spends a hundredth of.
 */
#include "support/e2e/played_save_test.h"

#include <algorithm>

#include "game/economy/currency_controller.h"
#include "game/park/ascend_controller.h"

namespace Testing {

using namespace Vantoly;

void PlayedSaveTest::PlayAndKeepSave() {
  platform.forcedFrameSeconds = 1.0 / 20;
  Launch();
  Play("start");
  CurrencyController::Instance()->Gain(AscendController::Instance()->GetCostByAscend(1) * 2);
  // Stops at the first ascend. If 100 turns are not enough, the loop ends anyway and the assertion
  // below reports it.
  for (int turn = 0; turn < 100 && State()["ascend"] == 0; ++turn) Play("autoplay 1");
  ASSERT_EQ(State()["ascend"], 1);

  CurrencyController::Instance()->Gain(AscendController::Instance()->GetCostByAscend(1) / 100);
  Play("autoplay 15");
  CurrencyController::Instance()->Reset();
  nextAscendCost = AscendController::Instance()->GetCostByAscend(2);
  // Taken after the money is reset and before quitting, since `State` needs a running game.
  keptState = State();
  Quit();
  std::filesystem::copy(config.dataDir, keptSave, std::filesystem::copy_options::recursive);
}

void PlayedSaveTest::GoShopping() {
  Play("start");
  CurrencyController::Instance()->Gain(nextAscendCost / 100);
  Play("autoplay 10");
}

void PlayedSaveTest::RestoreSave(const std::filesystem::path& dataDir) const {
  // Clearing the folder first keeps files that the kept save lacks from surviving, and the copy
  // from failing on files that exist.
  remove_all(dataDir);
  std::filesystem::copy(keptSave, dataDir, std::filesystem::copy_options::recursive);
}

std::vector<std::filesystem::path> PlayedSaveTest::KeptFiles() const {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(keptSave)) {
    if (entry.is_regular_file()) files.push_back(relative(entry.path(), keptSave));
  }
  std::ranges::sort(files);
  return files;
}

void PlayedSaveTest::ExpectNoLevelLost(const Json& before, const Json& after) {
  EXPECT_EQ(after["ascend"], before["ascend"]);
  // Walks the levels of `before` only: 3 to 5 passes, 3 to 2 fails, and a feature found only in
  // `after` is not looked at.
  for (const auto& [id, level] : before["levels"].Members()) {
    EXPECT_GE(after["levels"][id].AsInt(), level.AsInt()) << id;
  }
}

Money PlayedSaveTest::MoneyIn(const Json& state) { return BigInt::Parse(state["money"].AsString()).value(); }

}  // namespace Testing
