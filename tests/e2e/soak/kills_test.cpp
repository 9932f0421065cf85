/*
 * Runs the game as a child process, kills it at a random moment and checks what the next start
 * makes of the save. A test sets `funds`, then calls `Rehearse`, which builds the script and times
 * its steps, and only then `KillAgainAndAgain`, which picks its moments from those times. The game
 * prints its state after each step, so the reports tell how far it had got. Each test's check then
 * compares these reports, the rehearsed end or the kept state with what the next start found.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <csignal>
#include <random>
#include <thread>

#include "engine/data/random.h"
#include "engine/io/preference_database.h"
#include "game/economy/currency_controller.h"
#include "support/backend/test_backend.h"
#include "support/e2e/played_save_test.h"
#include "support/e2e/soak.h"
#include "support/engine/child_process.h"

namespace Vantoly {
namespace {

using Stopwatch = std::chrono::steady_clock;
using Testing::ChildProcess;

constexpr int kAbsenceSeconds = 5 * 3600;  // ends on the same day, so that no daily reward is paid beside it

/// Script lines. The state is reported after each step.
struct Steps : std::vector<std::string> {
  // Repeats are separate steps: `Then("wait 0.5", 6)` adds six entries and so yields six reports,
  // whereas lines joined by `\n` in one string share a single report.
  Steps& Then(const std::string& step, int times = 1) {
    insert(end(), times, step);
    return *this;
  }
};

/// What a killed game had reported, and what the next start found.
struct Aftermath {
  // One for each step that was finished before the kill.
  std::vector<Json> reports;
  Json onArrival;
  /// Once everything on offer has been claimed.
  Json inFreePark;
};

/// Kills `playtest`, with the back end inside it, each time on a fresh copy of one played save.
class Kills : public Testing::PlayedSaveTest {
 protected:
  void SetUp() override { PlayAndKeepSave(); }

  /// Plays the steps once to their end, to learn how long each takes, and answers the last report.
  Json Rehearse(const Steps& steps) {
    // Steps `a` and `b` become `a`, `state`, `b`, `state`, so that one line of output marks the
    // end of one step.
    _script = fmt::format("{}\nstate", fmt::join(steps, "\nstate\n"));
    PrepareSave();
    ChildProcess game(Command(0), _script);
    Json last;
    auto stepStart = Stopwatch::now();
    while (const auto line = game.ReadLine()) {
      _stepTimes.push_back(Stopwatch::now() - stepStart);
      // Moves on by exactly the time just noted, so the steps adjoin without gaps. The first one
      // also takes in the start of the process.
      stepStart += _stepTimes.back();
      last = Json::Parse(*line);
    }
    EXPECT_EQ(game.Wait(), 0) << game.Log();
    return last;
  }

  /// Kills the rehearsed steps at random moments. Every next start must reach the park, with no error.
  void KillAgainAndAgain(const std::function<void(const Aftermath&)>& check) {
    const int wanted = Testing::IsSoak() ? 40 : 3;
    int inMidWrite = 0;
    // Counts only real kills: a game that ended before its signal is tried again. The first
    // failure ends the loop.
    for (int kills = 0; kills < wanted && !HasFailure();) {
      const int step = _random.Range(0, static_cast<int>(_stepTimes.size()));
      SCOPED_TRACE(fmt::format("killed in step {}", step));
      std::optional<std::vector<Json>> reports = KillIn(step);
      if (!reports) continue;
      ++kills;
      // A journal left behind or a staged file shows that a write was cut off. The number is
      // printed but not checked.
      inMidWrite += exists(_save / "preferences.db-journal") || !is_empty(_save / "staging");

      // The clock stands 18300 seconds on, 300 past the absence that some scripts play, so that
      // the next start does not come before a moment the killed game had already reached.
      ChildProcess next(Command(kAbsenceSeconds + 300), "until Park 60\nstate\nstart\nwait 1\nstate");
      const std::optional<std::string> onArrival = next.ReadLine();
      const std::optional<std::string> inFreePark = next.ReadLine();
      // Comes before the reports are opened, because `value()` throws where a line is missing.
      ASSERT_EQ(next.Wait(), 0) << next.Log();
      const Aftermath aftermath{std::move(*reports), Json::Parse(onArrival.value()), Json::Parse(inFreePark.value())};
      EXPECT_EQ(aftermath.inFreePark["errors"], 0) << next.Log();
      check(aftermath);
    }
    fmt::print("{} kills, {} of them in the middle of a write\n", wanted, inMidWrite);
  }

  // Written into the save before the rehearsal and again before each kill, so it must be set
  // before `Rehearse`.
  Money funds;

 private:
  void PrepareSave() {
    RestoreSave(_save);
    // This copy throws on a file that already exists, so it relies on the restored folder holding
    // no back end from the kill before.
    std::filesystem::copy(folder.Path() / "backend", _save / "backend", std::filesystem::copy_options::recursive);
    PreferenceDatabase(_save / "preferences.db")
        .Write({{std::string(CurrencyController::CURRENT_MONEY_SAVED_KEY), funds.ToString()}});
  }

  [[nodiscard]] std::vector<std::string> Command(int secondsLater) const {
    // Rounded up, so that the child's clock is never behind the fixture's: 10.2 seconds become 11,
    // not 10.
    const auto now = std::chrono::ceil<std::chrono::seconds>(platform.WallClock()).time_since_epoch().count();
    return {Testing::ProgramPath("playtest"),   "--backend", "--data-dir", _save, "--now",
            std::to_string(now + secondsLater), "-"};
  }

  /// Nothing when the game got to its end first.
  std::optional<std::vector<Json>> KillIn(int step) {
    PrepareSave();
    ChildProcess game(Command(0), _script);
    std::vector<Json> reports;
    const auto readReport = [&] {
      const std::optional<std::string> line = game.ReadLine();
      if (line) reports.push_back(Json::Parse(*line));
      return line.has_value();
    };
    while (std::ssize(reports) < step && readReport()) continue;
    // For step 2, two reports have been read by now and the third step is running. If that took
    // 0.8 seconds in rehearsal and the draw is 0.25, the kill falls 0.2 seconds into it.
    const auto moment = Stopwatch::now() + _stepTimes[step] * _random.NextDouble();
    while (Stopwatch::now() < moment) std::this_thread::yield();
    // Reports printed before the death may still be unread, so reading goes on to the end of the
    // output.
    game.Signal(SIGKILL);
    while (readReport()) continue;

    // 128 plus the signal's number, here 137, stands for a death by that signal. Any other end
    // must be a normal exit with 0.
    if (game.Wait() == 128 + SIGKILL) return reports;
    EXPECT_EQ(game.Wait(), 0) << game.Log();
    return std::nullopt;
  }

  Testing::TestBackend _backend{*this};
  const std::filesystem::path _save = folder.Path() / "killed";
  // Seeded afresh, so that repeated runs try other moments.
  Random _random{std::random_device()()};
  std::string _script;
  std::vector<Stopwatch::duration> _stepTimes;
};

TEST_F(Kills, DuringStartUpAndQuitCostNothing) {
  funds = 123'456;
  Rehearse(Steps().Then("wait 0.5", 6).Then("until Park").Then("away 1").Then("wait 0.1"));
  KillAgainAndAgain([&](const Aftermath& after) {
    EXPECT_EQ(after.onArrival["levels"], keptState["levels"]);
    EXPECT_GE(MoneyIn(after.onArrival), funds);
  });
}

TEST_F(Kills, DuringPurchasesCostNoLevelThatIsASecondOld) {
  funds = nextAscendCost / 100;
  const Json end = Rehearse(Steps().Then("start").Then("autoplay 1 ads", 2).Then("autoplay 1", 8));
  ASSERT_NE(end["levels"], keptState["levels"]);
  KillAgainAndAgain([&](const Aftermath& after) {
    const std::size_t count = after.reports.size();
    // The last report may be only just out, so the one before it counts, which is a whole step
    // older. With five reports that is index 3; with fewer than two, the kept state has to do.
    ExpectNoLevelLost(count < 2 ? keptState : after.reports[count - 2], after.onArrival);
  });
}

TEST_F(Kills, DuringAnAscendLeaveTheOldParkOrTheNewOne) {
  constexpr int kStepsPerSecond = 5;
  funds = nextAscendCost;
  const Json end =
      Rehearse(Steps().Then("start\ntap OpenAscend\nwait 1\ntap AscendTo2").Then("wait 0.2", 3 * kStepsPerSecond));
  ASSERT_EQ(end["ascend"], 2);
  KillAgainAndAgain([&](const Aftermath& after) {
    const bool hasAscended = after.onArrival["ascend"] == 2;
    EXPECT_EQ(after.onArrival["levels"], (hasAscended ? end : keptState)["levels"]);
    EXPECT_EQ(MoneyIn(after.onArrival) < funds, hasAscended);

    // Five steps of 0.2 seconds make the second: with eight reports this is index 2, five before
    // the last. The signed size lets it go negative while there are too few.
    const auto secondAgo = std::ssize(after.reports) - 1 - kStepsPerSecond;
    const bool wasCleared = secondAgo >= 0 && after.reports[secondAgo]["levels"] != keptState["levels"];
    EXPECT_TRUE(hasAscended || !wasCleared);
  });
}

TEST_F(Kills, AroundAPayoutLeaveTheAbsencePaidExactlyOnce) {
  const Json end = Rehearse(Steps()
                                .Then(fmt::format("start\naway {}", kAbsenceSeconds))
                                .Then("until ClaimWelcomeBack\nwait 1")
                                .Then("tap ClaimWelcomeBack")
                                .Then("wait 0.2", 7));
  KillAgainAndAgain([&](const Aftermath& after) {
    // The 300 seconds by which the next start may outlast the absence are under 2 per cent of
    // 18000, well within the 5 allowed, while a second payout would not be.
    EXPECT_NEAR(MoneyIn(after.inFreePark).ToDouble() / MoneyIn(end).ToDouble(), 1, 0.05);
  });
}

TEST_F(Kills, DuringTheAdThatDoublesAPayoutLeaveItSingleOrDoubled) {
  const Json end = Rehearse(Steps()
                                .Then(fmt::format("start\naway {}\nuntil WatchWelcomeBack\nwait 1", kAbsenceSeconds))
                                .Then("tap WatchWelcomeBack\nuntil CloseAd")
                                .Then("wait 1.1", 3)
                                .Then("tap CloseAd")
                                .Then("wait 0.4", 7));
  KillAgainAndAgain([&](const Aftermath& after) {
    // The rehearsed end holds the doubled payout, so 1 means doubled and 0.5 single.
    EXPECT_THAT(MoneyIn(after.inFreePark).ToDouble() / MoneyIn(end).ToDouble(),
                testing::AnyOf(testing::DoubleNear(0.5, 0.05), testing::DoubleNear(1, 0.05)));
  });
}

}  // namespace
}  // namespace Vantoly
