#include "engine/io/preferences.h"
#include "game/buses/bus_controller.h"
#include "game/economy/idle_feature.h"
#include "game/entry/entry_queue_controller.h"
#include "game/tutorial/onboarding_manager.h"
#include "support/e2e/game_test.h"
#include "support/engine/screen_reader.h"
#include "support/game/park_reader.h"

namespace Vantoly {
namespace {

enum class Limit { Lanes, Buses };
ENUM_NAMES(Limit, Lanes, Buses)

void PrintTo(Limit limit, std::ostream* stream) { *stream << EnumName(limit); }

/// A park past its tutorial that nobody touches, in which either the lanes or the buses hold the visitors back.
class Income : public Testing::GameTest,
               public Testing::ScreenReader,
               public Testing::ParkReader,
               public testing::WithParamInterface<Limit> {
 protected:
  static constexpr int kTopLevel = 1000;
  static constexpr int kLaneCount = 4;

  Income() {
    Preferences::Instance().SetInt(OnboardingManager::kStepKey, 15);
    const bool lanesLimit = GetParam() == Limit::Lanes;
    // One slow lane behind fast, full buses; or every lane at its fastest behind the first buses, so that each lane
    // runs empty between two buses.
    for (int lane = 0; lane < kLaneCount; ++lane) {
      SaveLevel(fmt::format("lane-{}", lane), !lanesLimit ? kTopLevel : lane == 0 ? 0 : IdleFeature::kNoLevel);
    }
    for (const char* bus : {"capacity", "frequency"}) SaveLevel(bus, lanesLimit ? kTopLevel : 0);
  }

  static Money Amount(const Json& state, const char* field) { return ParseBigInt(state[field].AsString()); }
};

TEST_P(Income, TenMinutesWithNoPurchaseAndNoTapEarnTenTimesWhatTheHudShows) {
  Launch();
  Play("start\nwait 120");  // until the queues have settled
  const float buses = Game().BusController().GetVisitorsPerMinute();
  const float lanes = Game().EntryQueueController().GetAdmissionsPerMinute();
  ASSERT_TRUE(GetParam() == Limit::Lanes ? lanes < buses : buses < lanes) << buses << " " << lanes;

  const Json before = State();
  const Money income = Amount(before, "income");
  EXPECT_THAT(TextsOf("MainPanel"), testing::Contains(ShortString(income)));
  // A minute holds four or five buses of the first level, so it takes ten to even them out.
  Play("wait 600");
  const Money earned = Amount(State(), "money") - Amount(before, "money");
  EXPECT_NEAR(earned.ToDouble() / 10, income.ToDouble(), income.ToDouble() / 20);
}

INSTANTIATE_TEST_SUITE_P(, Income, testing::Values(Limit::Lanes, Limit::Buses), testing::PrintToStringParamName());

}  // namespace
}  // namespace Vantoly
