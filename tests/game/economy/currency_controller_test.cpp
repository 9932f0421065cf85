/*
 * Checks how the player's money is spent, earned, stored and read back. Amounts go in through the
 * save, events or direct calls, and are compared with the purse or with the text in the store; the
 * two differ between writes, which several tests rely on.
 */
#include "framework/events/event_dispatcher.h"
#include "game/economy/static_strings.h"
#include "game/saves/local_store.h"
#include "storage/data_cache_local.h"
#include "support/game/park_test.h"

namespace Vantoly {
namespace {

class Currency : public Testing::ParkTest {
 protected:
  static CurrencyController& Purse() { return Game().CurrencyController(); }
  static std::string Stored() { return LocalStore().GetString(CurrencyController::CURRENT_MONEY_SAVED_KEY, ""); }
};

TEST_F(Currency, PaysABillOnlyWhenTheMoneyCoversIt) {
  const Money fortune = Money::Pow(10, 30);
  SaveMoney(fortune);
  OpenPark();
  std::vector<Money> changes;
  EventDispatcher::Listen<Money>(Game(), StaticStrings::MoneyChange, [&](const Money& now) { changes.push_back(now); });

  // A bill one unit too high is refused without a change event, so only the second bill is heard
  // of, with 0 left. At 10^30 the amounts also exceed 64 bits.
  EventDispatcher::Trigger(StaticStrings::Upgrade, fortune + 1);
  EventDispatcher::Trigger(StaticStrings::Upgrade, fortune);
  EXPECT_THAT(changes, testing::ElementsAre(0));
}

TEST_F(Currency, IsStoredAtEveryFortiethChangeOnLeavingAndAtQuit) {
  SaveMoney(0);
  OpenPark();
  // 39 changes leave the store at its old value; the fortieth writes the sum.
  for (int i = 0; i < 39; ++i) Purse().Gain(1);
  EXPECT_EQ(Stored(), "0");
  Purse().Gain(1);
  EXPECT_EQ(Stored(), "40");

  // This is the first change of a new round of forty, so only leaving can have stored 41.
  Purse().Gain(1);
  GoToBackground();
  EXPECT_EQ(Stored(), "41");
  ComeBack();

  Purse().Gain(1);
  ReopenPark();
  EXPECT_EQ(CurrentMoney(), 42);
}

TEST_F(Currency, AControllerThatNeverStartedLeavesTheSaveAlone) {
  SaveMoney(500);
  // No frame runs before the relaunch, so this controller has not loaded the 500. Storing its own
  // balance on the way out would wipe them.
  SceneObject::Create("Purse").Add<CurrencyController>();
  Relaunch();
  EXPECT_EQ(Stored(), "500");
}

TEST_F(Currency, DoubleMoneyDoublesTheTicketExactlyOnce) {
  OpenPark();
  Purse().TicketCostChange(300);
  // Enabling twice must give 600, not 1200, and disabling what was never enabled must give 300,
  // not 150.
  for (const auto& [enable, ticket] : {std::pair(false, 300), {true, 600}, {true, 600}, {false, 300}}) {
    Purse().EnableDoubleMoney(enable);
    const Money before = CurrentMoney();
    Purse().CustomerEnterThePark(0);
    EXPECT_EQ(CurrentMoney() - before, ticket) << enable;
  }
}

TEST_F(Currency, DamagedMoneyIsReportedAndReadAsNone) {
  // The fraction is not rounded here, nor is the minus sign dropped: both texts count as damage
  // and are quoted in the error.
  for (const char* damaged : {"12.5", "-300"}) {
    Relaunch();
    LocalStore().SetString(CurrencyController::CURRENT_MONEY_SAVED_KEY, damaged);
    OpenPark();
    EXPECT_EQ(CurrentMoney(), 0);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(damaged)));
  }
}

}  // namespace
}  // namespace Vantoly
