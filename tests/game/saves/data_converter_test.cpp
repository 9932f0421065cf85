/*
 * Writes preferences in the old format, runs the converter in a scene and reads the result from
 * the new store. The converter works once the scene runs a frame, and then activates the objects
 * that were waiting for it. A marker key decides whether old data is taken at all, and a flag in
 * the store keeps later launches from taking it again.
 */
#include "game/saves/data_converter.h"

#include "engine/io/preferences.h"
#include "engine/scene/scene_object.h"
#include "support/analytics/analytics_test.h"

namespace Vantoly {
namespace {

class DataConverterTest : public Testing::AnalyticsTest {
 protected:
  DataConverterTest() { StartServices<>(); }

  static void SetLegacy(const std::string& key, const std::string& value) {
    // The value goes in as raw JSON, so a caller adds the quotes for a string. The value 2 gives
    // {"data":[{"value":2}]}.
    Preferences::Instance().SetString("Vantoly_" + key, R"({"data":[{"value":)" + value + "}]}");
  }
  static void SetLegacyLevel(const std::string& id, int level) {
    SetLegacy("IdleFeatureUnlockedLevelSave-" + id, std::to_string(level));
  }
  // The fallback of -99 tells a level that was never written from a stored -1.
  static int LevelOf(const std::string& id) { return Store().GetInt("IdleFeatureUnlockedLevelSave-" + id, -99); }

  void Convert() {
    SceneObject& loader = SceneObject::Create("Loader");
    // Starts inactive, so that finding it active afterwards proves that the converter switched it
    // on.
    loader.SetActive(false);
    SceneObject::Create("Converter").Add<DataConverter>().toEnableObjects = {loader};
    RunFrames();
    EXPECT_TRUE(loader.IsActiveSelf());
  }
};

TEST_F(DataConverterTest, CarriesAnOldSaveOverOnce) {
  SetLegacy("key_for_keys", "0");
  SetLegacy("currentAscend", "2");
  // Has 24 digits, more than a 64-bit integer holds, so it must pass through as text.
  SetLegacy("CurrentAmountOfMoney", R"("123456789012345678901234")");
  SetLegacy("user_data_PallierSaves", R"("[2,0,1]")");
  SetLegacy("Tarnic-OnlineClock-LastSavedTimestamp", "1700000000.5");
  SetLegacyLevel("capacity", 4);
  SetLegacyLevel("frequency", -1);
  // The gap at 1 is tolerated but the one at 4 ends the run: index 3 arrives with level 13, while
  // index 5 with level 15 is dropped.
  for (const int animal : {0, 2, 3, 5}) SetLegacyLevel("Animal" + std::to_string(animal), 10 + animal);
  Preferences::Instance().SetString("Vantoly_tutoStep", "{broken");
  Convert();

  EXPECT_EQ(Store().GetInt("currentAscend"), 2);
  EXPECT_EQ(Store().GetString("CurrentAmountOfMoney"), "123456789012345678901234");
  EXPECT_EQ(Store().GetStringFromFile("PallierSaves"), R"({"value":[2,0,1]})");
  EXPECT_EQ(Store().GetString("Tarnic-OnlineClock-LastSavedTimestamp"), "1700000000.5");
  EXPECT_EQ(LevelOf("capacity"), 4);
  EXPECT_EQ(LevelOf("frequency"), -99);
  EXPECT_EQ(LevelOf("Animal3"), 13);
  EXPECT_EQ(LevelOf("Animal5"), -99) << "the run ends at its first gap after index 2";
  EXPECT_FALSE(Store().HasDataKey("tutoStep"));
  EXPECT_EQ(log.Count("[DATA CONVERTER] Could not parse key Vantoly_tutoStep with data {broken"), 1);

  // Differs from the old save's 2, so a second conversion would show by putting 2 back.
  Store().SetInt("currentAscend", 3);
  Relaunch();
  Convert();
  EXPECT_EQ(Store().GetInt("currentAscend"), 3);
}

TEST_F(DataConverterTest, IgnoresOldKeysWithoutTheirMarker) {
  SetLegacy("currentAscend", "2");
  Convert();
  EXPECT_FALSE(Store().HasDataKey("currentAscend"));
  // The flag is set even when nothing was carried over.
  EXPECT_EQ(Store().GetInt(DataConverter::AlreadyConvertKey), 1);
}

}  // namespace
}  // namespace Vantoly
