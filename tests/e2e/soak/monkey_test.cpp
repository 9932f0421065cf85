/*
 * Lets a random player loose on the game in rounds, and after each one demands that the park can
 * be started and earns money. The parameter pairs a setting with a seed, and the constructor turns
 * both into configuration before it restarts the game. A listener watches the log throughout and
 * notes the errors that staff commands rightly cause; teardown subtracts these and accepts no
 * others.
 */
#include <fmt/format.h>

#include <set>

#include "engine/data/text.h"
#include "engine/io/preferences.h"
#include "game/economy/currency_controller.h"
#include "game/park/ascend_controller.h"
#include "game/park/park_size.h"
#include "support/backend/test_backend.h"
#include "support/e2e/game_test.h"
#include "support/e2e/soak.h"

namespace Vantoly {
namespace {

enum class Setting { Standalone, Online, Staff };
ENUM_NAMES(Setting, Standalone, Online, Staff)

struct Rampage {
  Setting setting;
  int seed;
};

// Names the test cases, as in `Online7`.
void PrintTo(const Rampage& rampage, std::ostream* stream) { *stream << EnumName(rampage.setting) << rampage.seed; }

std::vector<Rampage> Rampages() {
  std::vector<Rampage> rampages;
  // Three settings for each seed: 3 cases in the short form, 60 in a soak.
  for (int seed = 1; seed <= (Testing::IsSoak() ? 20 : 1); ++seed) {
    for (const Setting setting : {Setting::Standalone, Setting::Online, Setting::Staff}) {
      rampages.push_back({setting, seed});
    }
  }
  return rampages;
}

class Monkey : public Testing::GameTest, public testing::WithParamInterface<Rampage> {
 protected:
  Monkey() {
    acceptsConsent = false;  // the monkey answers as it likes
    // Setting and seed cannot collide, since the setting adds 200 at most: seed 7 as staff gives
    // 7200.
    platform.seed = 1000 * GetParam().seed + 100 * static_cast<int>(GetParam().setting);
    config.isStaffProgram = GetParam().setting == Setting::Staff;
    // Staff play against the back end too.
    if (GetParam().setting != Setting::Standalone) _backend.emplace(*this);
    Restart();
  }

  void ExpectARunningPark() {
    Play("start");
    const Json money = State()["money"];
    // Any change of the money will do, within 120 seconds.
    EXPECT_TRUE(RunUntil([&] { return State()["money"] != money; }, 120)) << "no visitor pays";
  }

  /// A monkey earns too little to see the later parks by itself.
  static void FundTheNextAscend() {
    const Ref<AscendController> ascend = AscendController::Instance();
    // In the last park there is no further one, so its own cost is used again.
    const int next = std::min(ascend->GetCurrentAscend() + 1, kLastAscend);
    // Twice the cost, so that as much again is left to spend after the ascend.
    CurrencyController::Instance()->Gain(ascend->GetCostByAscend(next) * 2);
  }

 private:
  void TearDown() override {
    // Quits before the errors are taken, so that those logged while quitting count as well.
    Quit();
    std::vector<std::string> errors = log.TakeErrors();
    std::erase_if(errors, [&](const std::string& error) { return _askedFor.contains(error); });
    EXPECT_THAT(errors, testing::IsEmpty());
  }

  /// Two staff commands rightly end in an error: SaveAuthToken blanks the player's token, so that requests fail, and
  /// ShowNotifs can be run before its service has started.
  void NoteIfAskedFor(const LogEntry& entry) {
    if (!config.isStaffProgram) return;
    const auto says = [&](std::string_view text) { return Text::Contains(entry.message, text); };
    const bool isTokenBlank = (says("not logged in") || says("not authenticated")) &&
                              Preferences::Instance().FindString("TarnicAuthToken") == "";
    // Judged while the error is being logged, because by teardown the token may have been filled
    // again.
    if (isTokenBlank || says("LocalNotificationsService', it's not initialized yet")) _askedFor.insert(entry.message);
  }

  std::optional<Testing::TestBackend> _backend;
  std::set<std::string> _askedFor;
  // Declared after the set that it fills, so the set exists before the first entry arrives and is
  // destroyed only after the listener.
  LogListener _listener{[this](const LogEntry& entry) { NoteIfAskedFor(entry); }};
};

TEST_P(Monkey, LogsNoErrorAndAlwaysLeavesAWayBackToARunningPark) {
  const int rounds = Testing::IsSoak() ? 10 : 3;
  const int roundSeconds = Testing::IsSoak() ? 180 : 45;
  Launch();
  for (int round = 1; round <= rounds; ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    Play(fmt::format("monkey {}", roundSeconds));
    // The short form has three rounds, and so does this once, in its last.
    if (round % 3 == 0) Relaunch();  // from wherever the monkey has got to
    ExpectARunningPark();
    // Odd seeds are helped on to later parks, while even ones live on what they earn.
    if (GetParam().seed % 2 == 1) FundTheNextAscend();
  }
  fmt::print("ends at ascend {}\n", State()["ascend"].AsInt());
}

INSTANTIATE_TEST_SUITE_P(, Monkey, testing::ValuesIn(Rampages()), testing::PrintToStringParamName());

}  // namespace
}  // namespace Vantoly
