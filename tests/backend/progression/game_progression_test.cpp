/*
 * Starts the progression service with two modules and checks when their state reaches the local
 * store and how it comes back. Changed modules are written by a timer, all of them on leaving, and
 * none while saves are locked. Modules are looked up by type and stored under their save name, so
 * tests change the live object, let time pass or relaunch, and then read the stored text. A
 * relaunch makes new module objects, so a reference taken before it must not be used afterwards.
 */
#include <climits>

#include "backend/progression/game_progression_provider.h"
#include "backend/progression/game_progression_service.h"
#include "backend/progression/user_inventory_progression.h"
#include "support/backend/remote_settings_test.h"

namespace Tarnic::Progression {
namespace {

using testing::Contains;
using testing::HasSubstr;

struct Campaign final : AGameProgression {
  [[nodiscard]] std::string SaveName() const override { return "campaign"; }
  // Keeps the old text so that a test can see whether migration ran; the optional stays empty if
  // it did not.
  void Migrate(std::string_view data) override { migratedFrom = data; }
  void ResetData() override { level = 0; }
  void ListFields(FieldList& fields) override { fields.Add("level", level); }

  // A plain field: writing to it tells nobody, unlike AddToken of the inventory.
  int level = 0;
  std::optional<std::string> migratedFrom;
};

struct TwoModules final : AGameProgressionProvider {
  // Makes new modules at each call and hands over their ownership, so no state leaks from one
  // start to the next.
  [[nodiscard]] GameProgression::Modules GetGameProgressions() const override {
    GameProgression::Modules modules;
    modules.push_back(std::make_unique<Campaign>());
    modules.push_back(std::make_unique<UserInventoryProgression>());
    return modules;
  }
};

class GameProgressionTest : public Testing::RemoteSettingsTest {
 protected:
  void SetUp() override {
    OverrideSettings("TarnicServices/Data/GameProgressionServiceSettings", R"({"progressionProvider": "two"})");
    StartServices<GameProgressionService>();
  }
  // The settings choose the provider by the name "two", so it has to be registered before the
  // service starts.
  void PrepareRuntime() override { AGameProgressionProvider::Register("two", std::make_unique<TwoModules>()); }

  static GameProgression& Modules() { return Get<GameProgressionService>().Progressions(); }
  static Campaign& TheCampaign() { return Get<GameProgressionService>().GetProgression<Campaign>(); }
  static UserInventoryProgression& Inventory() { return Modules().Get<UserInventoryProgression>(); }
  // The fallback "nothing" marks a key that has not been written.
  static std::string Stored(std::string_view key) { return Store().GetStringFromFile(key, "nothing"); }
};

TEST_F(GameProgressionTest, SavesChangedModulesEverySecondAndAllOfThemOnLeaving) {
  TheCampaign().level = 3;  // without a change notice
  Inventory().AddToken("gems", 5);
  RunSeconds(1.1);
  EXPECT_EQ(Stored("inventory"), R"({"items":[{"resourceId":"gems","quantity":5}]})");
  EXPECT_EQ(Stored("campaign"), "nothing");

  Inventory().AddToken("gems", 1);
  RunSeconds(1.1);
  EXPECT_THAT(Stored("inventory"), HasSubstr("6"));

  // Leaving saves all modules, including the campaign whose change went unnoticed by the timer.
  Relaunch();
  EXPECT_EQ(TheCampaign().level, 3);
  EXPECT_EQ(Inventory().GetTokenCount("gems"), 6);
}

TEST_F(GameProgressionTest, MigratesOnceAfterAnUpdate) {
  TheCampaign().level = 3;
  // The raised version makes the next start hand the stored text to Migrate. The start after that
  // finds the same version and leaves it alone.
  OverrideSettings("TarnicServices/Core/ApplicationId", R"({"_version": "99.0"})");
  Relaunch();
  EXPECT_EQ(TheCampaign().migratedFrom, R"({"level":3})");
  Relaunch();
  EXPECT_FALSE(TheCampaign().migratedFrom);
}

TEST_F(GameProgressionTest, WritesNothingWhileLocked) {
  Inventory().AddToken("gems", 1);
  Modules().LockSaves();
  Inventory().AddToken("gems", 1);
  RunSeconds(1.1);
  StayAway(1);
  // The stored count is the one from before the lock, though no time passed between the first add
  // and the lock. Neither the timer nor leaving wrote the second add; unlocking writes it at once.
  EXPECT_THAT(Stored("inventory"), HasSubstr(R"("quantity":1)"));

  Modules().UnlockSaves();
  EXPECT_THAT(Stored("inventory"), HasSubstr(R"("quantity":2)"));
}

TEST_F(GameProgressionTest, ASnapshotBringsBackWhatAResetEmptied) {
  TheCampaign().level = 3;
  const std::string snapshot = Modules().GeneratePlayerSnapshot();
  // Each module's save is a string inside the snapshot, which is why its quotes are escaped.
  EXPECT_THAT(snapshot, HasSubstr(R"("campaign":"{\"level\":3}","inventory":"{\"items\":[]}")"));

  Modules().Reset();
  EXPECT_THROW(Modules().LoadFromPlayerSnapshot("[]"), JsonError);
  EXPECT_EQ(Stored("campaign"), R"({"level":0})");

  Modules().LoadFromPlayerSnapshot(snapshot);
  // Reads the modules from the store again, which shows that the snapshot was also written there
  // and not just held in memory.
  Modules().Load();
  EXPECT_EQ(TheCampaign().level, 3);
}

TEST_F(GameProgressionTest, ADamagedSaveFailsTheStartAndIsNotOverwritten) {
  const std::string twice = R"({"items":[{"resourceId":"gems"},{"resourceId":"gems"}]})";
  Store().SetStringInFile("inventory", twice);
  ResetAndStartAgain();
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr(R"(lists "gems" twice)")));

  // Leaving would normally save all modules. After a failed load that would replace the player's
  // data with an empty inventory.
  StayAway(1);
  EXPECT_EQ(Stored("inventory"), twice);
}

TEST_F(GameProgressionTest, HoldsOneModuleOfEachType) {
  EXPECT_THROW(Modules().Add(std::make_unique<Campaign>()), std::invalid_argument);
  Modules().Dispose();
  EXPECT_THROW(TheCampaign(), std::out_of_range);
}

TEST(UserInventoryProgression, CountsStopAtTheirLimits) {
  UserInventoryProgression inventory;
  // Removing from a resource that was never added creates its entry at 0 and does not go negative.
  inventory.RemoveToken("gems", 5);
  EXPECT_TRUE(inventory.HasToken("gems"));
  EXPECT_EQ(inventory.GetTokenCount("gems"), 0);

  inventory.AddToken("gems", INT_MAX);
  inventory.AddToken("gems", 1);
  EXPECT_EQ(inventory.GetTokenCount("gems"), INT_MAX);
  // Removing a negative amount adds it. 0 - INT_MIN is 2^31, one more than an int can hold, so the
  // count stops at INT_MAX.
  inventory.RemoveToken("keys", INT_MIN);
  EXPECT_EQ(inventory.GetTokenCount("keys"), INT_MAX);
}

}  // namespace
}  // namespace Tarnic::Progression
