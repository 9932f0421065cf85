/*
 * Checks how settings reach their object, by a fixed path through the asset's own Instance or by
 * type name through the singleton wrapper. A loaded object is kept, so the second test restarts
 * after each change of file.
 */
#include "framework/settings/settings_asset_singleton.h"
#include "support/engine/engine_test.h"

namespace Tarnic {
namespace {

using Settings = Testing::EngineTest;

struct ShopSettings final : SettingsAsset, Utils::ISettingsAssetSingleton {
  SETTINGS_ASSET(ShopSettings, "Test", "Shop")
  void OnLoaded() override { doubled = slots * 2; }
  void OnInit() override { ++inits; }

  int slots = 3;
  int doubled = 0;
  int inits = 0;
  JSON_FIELDS(slots)
};

TEST_F(Settings, AMissingFileIsReportedAtEveryReadAndAPresentOneIsReadOnce) {
  EXPECT_FALSE(ShopSettings::Instance());
  EXPECT_FALSE(ShopSettings::Instance());
  EXPECT_THAT(log.TakeErrors(),
              testing::AllOf(testing::SizeIs(2), testing::Each("Config not found at Test/Shop. Please create one.")));

  OverrideSettings("Test/Shop", R"({"slots": 5})");
  // Ten is twice the file's 5, not twice the default 3, so OnLoaded runs after the fields are
  // filled.
  EXPECT_EQ(ShopSettings::Instance()->doubled, 10);
  OverrideSettings("Test/Shop", R"({"slots": 6})");
  EXPECT_EQ(ShopSettings::Instance()->slots, 5);
}

TEST_F(Settings, TheSingletonFallsBackFromTheTopFolderToTheDataFolderToTheDefaults) {
  using Singleton = Utils::SettingsAssetSingleton<ShopSettings>;
  EXPECT_EQ(Singleton::Instance()->slots, 3);
  EXPECT_EQ(Singleton::Instance()->inits, 1);

  OverrideSettings("KelvoData/ShopSettings", R"({"slots": 4})");
  Restart();
  EXPECT_EQ(Singleton::Instance()->slots, 4);

  // The file of the previous step is still there, so reading 5 shows that the top folder wins.
  OverrideSettings("ShopSettings", R"({"slots": 5})");
  Restart();
  EXPECT_EQ(Singleton::Instance()->slots, 5);
}

}  // namespace
}  // namespace Tarnic
