#include <fmt/format.h>

#include "engine/core/time.h"
#include "game/park/park_size.h"
#include "support/backend/test_backend.h"
#include "support/e2e/game_test.h"
#include "support/e2e/soak.h"

namespace Vantoly {
namespace {

using namespace Engine;

const std::filesystem::path kMemoryDisk = "/dev/shm";

/// The long form plays at the full frame rate and wholly online. The short one asks the back end only for the time,
/// without which an absence earns nothing, and keeps its thousands of saves in memory.
class WholeGame : public Testing::GameTest {
 protected:
  WholeGame() {
    acceptsConsent = false;  // the newcomer does
    if (Testing::IsSoak()) return;
    platform.forcedFrameSeconds = 1.0 / 10;
    std::erase(config.settingsDirs, backend.SettingsDir());
    OverrideSettings("Vantoly/OnlineClock", Json(Json::Object{{"serverAddress", backend.Url("/clock")}}).Dump());
    if (exists(kMemoryDisk)) config.dataDir = kMemoryDisk / folder.Path().filename();
    Restart();
  }
  ~WholeGame() override { remove_all(config.dataDir); }

  [[nodiscard]] bool HasEveryAnimal() { return State()["levels"][fmt::format("Animal{}", kMaxEnclosCount - 1)] != -1; }

  Testing::TestBackend backend{*this};
};

TEST_F(WholeGame, AFreshInstallIsPlayedByTapsThroughEveryAscendToEveryAnimal) {
  constexpr int kNightSeconds = 36'000;
  Launch();
  Play("start");
  int nights = 0;
  while (nights < 500 && !HasEveryAnimal()) {
    for (int i = 0; i < 2; ++i, ++nights) Play(fmt::format("away {}\nstart", kNightSeconds));
    Play("autoplay 15");
  }
  fmt::print("{} absences and {:.0f} minutes of play\n", nights, (Time::Real() - nights * kNightSeconds) / 60);

  Relaunch();
  Play("start");
  const Json state = State();
  EXPECT_EQ(state["ascend"], kLastAscend);
  for (int i = 0; i < kMaxEnclosCount; ++i) EXPECT_GE(state["levels"][fmt::format("Animal{}", i)].AsInt(-1), 0) << i;
}

}  // namespace
}  // namespace Vantoly
