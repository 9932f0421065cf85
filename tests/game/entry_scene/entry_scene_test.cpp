/*
 * Plays the entry scene from loading to the park. One test starts from stored preferences and
 * follows the progress text to the opened park; the other damages the prices and expects a message
 * on the screen in place of the park.
 */
#include "game/entry_scene/entry_scene.h"

#include "engine/io/preferences.h"
#include "game/entry_scene/splash_screen_loader.h"
#include "game/scenes/park_scene.h"
#include "support/game/hud_test.h"

namespace Vantoly {
namespace {

class EntryScene : public Testing::HudTest {
 protected:
  void OpenEntryScene() {
    Scenes().Register(kEntrySceneName, BuildEntryScene);
    Scenes().Register(kParkSceneName, BuildParkScene);
    Await(Scenes().Load(kEntrySceneName)->GetTask());
    RunFrames(2);
  }
  static std::string Shown(const std::vector<Ref<SceneObject>>& objects) {
    // One mark for each object, in order: "xxx--" means that the first three of five are active.
    std::string marks;
    for (const Ref<SceneObject>& object : objects) marks += object->IsActiveSelf() ? 'x' : '-';
    return marks;
  }
};

TEST_F(EntryScene, ShowsAnOldSavesParksAndOpensItWithoutANetwork) {
  Preferences& preferences = Preferences::Instance();
  preferences.SetString("Vantoly_key_for_keys", "");
  preferences.SetString("Vantoly_currentAscend", R"({"data":[{"value":2}]})");
  preferences.SetString("Vantoly_CurrentAmountOfMoney", R"({"data":[{"value":"777"}]})");
  OpenEntryScene();
  // A stored ascend of 2 ticks parks 0 to 2 and leaves padlocks on the remaining two.
  EXPECT_EQ(Shown(The<SplashScreenLoader>().Checks), "xxx--");
  EXPECT_EQ(Shown(The<SplashScreenLoader>().Cadenas), "---xx");

  ASSERT_TRUE(RunUntil([] { return The<SplashScreenLoader>().loadingText->Text() == "100%"; }));
  ASSERT_TRUE(RunUntil([] { return Scenes().ActiveScene().Name() == kParkSceneName; }));
  EXPECT_EQ(CurrentMoney(), 777);
}

TEST_F(EntryScene, SaysWhyWhenThePricesAreDamaged) {
  // The file still parses as an empty object, so it is the missing content that has to be noticed.
  AddAsset(IdleFeaturesLevelsPricesScriptable::kAssetPath, "{}");
  OpenEntryScene();
  ASSERT_TRUE(RunUntil([] { return IsShown("Error"); }));
  EXPECT_THAT(TextsOf("Error"), testing::ElementsAre(testing::HasSubstr("economy/prices.json")));
  // Another frame must not log the same failure again.
  RunFrames();
  EXPECT_EQ(log.TakeErrors().size(), 1);
}

}  // namespace
}  // namespace Vantoly
