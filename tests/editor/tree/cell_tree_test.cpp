/*
 * Works the parameters editor through taps and typing and checks its groups, instance rows, method
 * rows and favourites. The fixture registers Gauge before the base prepares the runtime, and the
 * tests find widgets by object name, such as a member's name with Pin, Run or Value joined to it.
 * Reopen closes and opens the editor within one run, while Relaunch stands for a restart, so the
 * two tell state kept for the run from state that is stored.
 */
#include "editor/style/tool_kit.h"
#include "editor/tree/cell_templates.h"
#include "engine/scene/scene_manager.h"
#include "framework/expose/expose.h"
#include "storage/data_cache_local.h"
#include "support/editor/workbench_test.h"

namespace Testing {

/// Shares a group with the workbench, and has a static member that is always a favourite.
struct Gauge final : Engine::Component {
  static void Expose(Tarnic::ExposedMembers& members) {
    members.Property("Level", &Level, {.forceFavorite = true, .groupName = "Numbers"});
  }
  static int Level() { return 4; }
};

namespace {

using namespace Engine;
using Tarnic::InGame::Editor::kCellHeight;
using testing::ElementsAre;
using testing::HasSubstr;

class CellTreeTest : public WorkbenchTest {
 protected:
  void PrepareRuntime() override {
    Vantoly::ExposeClass<Gauge>();
    WorkbenchTest::PrepareRuntime();
  }
  void Reopen() {
    player.Tap("CloseEditor");
    OpenParameters();
  }
  // An absent panel gives an empty list. The test on the object's name keeps the other labels in a
  // row out of the result.
  static std::vector<std::string> Favorites() {
    std::vector<std::string> texts;
    if (!IsShown("Favorites")) return texts;
    for (const Label* label : Shown("Favorites").GetAllInChildren<Label>()) {
      if (label->Object().Name() == "Label") texts.push_back(label->Text());
    }
    return texts;
  }
  static float FavoritesHeight() { return Shown("FavoritesScrollView").Get<UiRect>()->Size().y; }
};

TEST_F(CellTreeTest, EachOpeningListsTheInstancesThatLiveThen) {
  right->Object().Destroy();
  for (const char* name : {"First", "Second"}) SceneObject::Create(name).Add<Gauge>();
  // An inactive instance is still listed and a destroyed one is not. First and Second get no rows,
  // since Gauge exposes just a static member, which sits under STATIC.
  left->Object().SetActive(false);
  Reopen();
  player.Tap("Numbers");

  std::vector<std::string> instances;
  for (const SceneObject* row : Shown("Numbers").Find("Children")->Children()) instances.push_back(row->Name());
  EXPECT_THAT(instances, ElementsAre("STATIC", "Left"));

  player.Tap("PinLevel");
  EXPECT_THAT(Favorites(), ElementsAre("[Static] Level")) << "a forced favourite stays";
}

TEST_F(CellTreeTest, AMethodRunsWithItsRowsArgumentsWhichLastForTheRun) {
  Unfold("Actions");
  EXPECT_FALSE(IsShown("Misfit"));
  EXPECT_GT(log.Count("Method 'Misfit' has not enough args in [ExposeMethod(Args)]"), 0);
  // The typed 7 outlasts the reopened editor and reaches the call, and after the relaunch below
  // the field is back at 5.
  Retype("amountValue", "7");
  Reopen();
  Unfold("Actions");
  player.Tap("RunGive");
  EXPECT_THAT(left->calls, ElementsAre("7 for <gift>"));
  EXPECT_TRUE(IsShown("InvokedPopup"));
  RunSeconds(2.1);
  EXPECT_FALSE(IsShown("InvokedPopup"));

  player.Tap("RunFail");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("It broke.")));
  player.Tap("RunGiveAll");
  EXPECT_FALSE(IsShown("MainView"));

  Relaunch();
  OpenParameters();
  Unfold("Actions");
  EXPECT_EQ(FieldText("amountValue"), "5");
}

TEST_F(CellTreeTest, AFavouriteSurvivesARestartAndWorksFromItsOwnRow) {
  Unfold("Others");
  player.Tap("Pinflag");
  // The key joins the type, the member and the instance, so the same member of another instance
  // has its own entry.
  EXPECT_TRUE(
      Get<Tarnic::DataCacheLocalNS::DataCacheLocal>().GetBool("favorite-Testing.Workbench.flag_Left.Workbench"));

  Relaunch();
  OpenParameters();
  EXPECT_THAT(Favorites(), ElementsAre("[Left] flag"));
  player.Tap("flagValue");
  EXPECT_TRUE(left->flag);

  player.Tap("Pinflag");
  EXPECT_FALSE(IsShown("Favorites"));
  Reopen();
  EXPECT_FALSE(IsShown("Favorites"));
}

TEST_F(CellTreeTest, TheFavouritesGrowToFiveRowsAndCanBeShrunk) {
  Unfold("Actions");
  player.Tap("PinGive");
  EXPECT_EQ(FavoritesHeight(), 3 * kCellHeight);
  Reopen();
  Unfold("Others");
  // Give alone takes three rows. Three more pins would need at least six, but the height stops at
  // five.
  for (const char* pin : {"Pinflag", "Pinweather", "Pintitle"}) player.Tap(pin);
  EXPECT_EQ(FavoritesHeight(), 5 * kCellHeight);

  player.Tap("ShrinkFavorites");
  EXPECT_EQ(FavoritesHeight(), 0);
  player.Tap("ShrinkFavorites");
  EXPECT_EQ(FavoritesHeight(), 5 * kCellHeight);
}

}  // namespace
}  // namespace Testing
