/*
 * Checks the bus timetable in a running park by noting when visitors appear. Each time is in game
 * seconds since the opening, so a test asks for the nth visitor and works out which bus must have
 * brought it, and when. Visitors are counted in total, which makes the order of the SecondsUntil
 * calls matter.
 */
#include "engine/core/time.h"
#include "engine/world/world_text.h"
#include "game/buses/bus_controller.h"
#include "game/visitors/crowd_controller.h"
#include "support/game/park_test.h"

namespace Vantoly {
namespace {

// From a bus setting off to its first visitor stepping out.
constexpr double kArrivalSeconds = 2.5;

class BusesTest : public Testing::ParkTest {
 protected:
  static BusController& Buses() { return Game().BusController(); }
  static int Visitors() { return static_cast<int>(CrowdController::Instance()->GetSpawnedCrowdBehaviours().size()); }

  // The levels are changed before the park opens, and the clock is read after it, so the first bus
  // already runs with these values.
  void OpenParkWith(int capacity, float frequency) {
    Feature("buses", 0).levels[0].SetData("capacity", capacity);
    Feature("buses", 1).levels[0].SetData("frequency", frequency);
    OpenPark();
    _openedAt = Time::Game();
  }

  /// The seconds from the park's opening until that many visitors have come.
  double SecondsUntil(int visitors) {
    // After 30 seconds without enough visitors the expectation fails, but a time is still returned
    // and the test goes on.
    EXPECT_TRUE(RunUntil([=] { return Visitors() >= visitors; }, 30));
    return Time::Game() - _openedAt;
  }

 private:
  double _openedAt = 0;
};

TEST_F(BusesTest, TheFirstComesAtOnceAndUnloadsOneByOne) {
  OpenParkWith(5, 7);
  // Five visitors every 7 seconds make 42.86 a minute, of which the fraction is dropped.
  EXPECT_EQ(Buses().GetNbPersonPerMinute(), 42);
  EXPECT_EQ(Buses().GetStringValue(0), "5");
  EXPECT_EQ(Buses().GetStringValue(1), "7.0s");

  EXPECT_NEAR(SecondsUntil(1), kArrivalSeconds, 0.1);
  EXPECT_THAT(Named("BusCountdown").GetInChildren<WorldText>()->GetText(), testing::AnyOf("5", "4"));
  // Four gaps of 0.2 seconds lie between the first visitor and the fifth. The sixth comes with the
  // next bus, one interval of 7 seconds after the first.
  EXPECT_NEAR(SecondsUntil(5), kArrivalSeconds + 0.8, 0.15);
  EXPECT_NEAR(SecondsUntil(6), kArrivalSeconds + 7, 0.1);
}

TEST_F(BusesTest, OneThatStartsAtTheStopUnloadsAtOnce) {
  OpenParkWith(1, 20);
  const double freeAt = SecondsUntil(1) + 1;
  RunSeconds(1);
  Buses().SendRegularBus(/*startsAtTheStop=*/true);
  // No 2.5 seconds of driving are added, and the next regular bus would be far too late at 22.5.
  EXPECT_NEAR(SecondsUntil(2), freeAt, 0.1);
}

TEST_F(BusesTest, TheBoosterSendsOneAtOnceAndHalvesTheWait) {
  OpenParkWith(1, 20);
  const double boostedAt = SecondsUntil(1);
  Buses().EnableBusFrequencyBooster(true);

  const double second = SecondsUntil(2);
  EXPECT_NEAR(second, boostedAt + 0.2 + kArrivalSeconds, 0.1);
  EXPECT_NEAR(SecondsUntil(3), second + 10, 0.1);
}

TEST_F(BusesTest, TheSuperBusWaitsForTheStopAndHoldsUpTheNextRegularOne) {
  OpenParkWith(2, 6);
  const double calledAt = SecondsUntil(1);
  Buses().CallSuperBus(10);

  // The second regular visitor and the gap after it take 0.2 seconds each; only then does the
  // super bus set off. It carries visitors 3 to 12.
  EXPECT_NEAR(SecondsUntil(3), calledAt + 0.4 + kArrivalSeconds, 0.1);
  EXPECT_TRUE(Named("SuperBus").IsActiveSelf());
  const double emptiedAt = SecondsUntil(12);
  // Without the super bus, visitor 13 would not be held up: the next regular arrival was due at
  // 2.5 + 6 = 8.5. The super bus empties at about 7.2, which moves it to 9.9.
  EXPECT_NEAR(SecondsUntil(13), emptiedAt + 0.2 + kArrivalSeconds, 0.1);
}

TEST_F(BusesTest, UpgradesCostMoneyChangeTheBodyAndEndAtTheLastLevel) {
  OpenPark();
  IdleFeature& capacity = Feature("buses", 0);
  SetMoney(capacity.GetNextLevelPrice() - 1);
  Buses().UpgradeBusCapacity();
  EXPECT_EQ(capacity.CurrentLevelIndex(), 0);

  for (int level = 1; level <= 12; ++level) {
    SetMoney(capacity.GetNextLevelPrice());
    Buses().UpgradeBusCapacity();
    EXPECT_EQ(CurrentMoney(), 0);
    EXPECT_EQ(Buses().GetCurrentCapacity(), capacity.levels[level].GetData<int>("capacity"));
    for (int body = 0; body < 5; ++body) {
      // The body changes at every second level and stays at the last of five: levels 2 and 3 show
      // body 1, levels 8 to 12 body 4.
      EXPECT_EQ(Named("Bus").Children()[body]->IsActiveSelf(), body == std::min(level / 2, 4)) << level;
    }
  }

  SaveLevel("frequency", kTopLevel);
  ReopenPark();
  EXPECT_FALSE(Buses().CanUpgrade(Money::Pow(10, 60), BusController::kFrequency));
  Buses().UpgradeBusFrequency();
  EXPECT_EQ(CurrentMoney(), 0);
}

}  // namespace
}  // namespace Vantoly
