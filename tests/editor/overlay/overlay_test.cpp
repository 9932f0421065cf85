/*
 * Tests the overlay that holds the editor and the console: how it opens and closes, where its
 * button sits, what its utility switches do, and how it copes with a turned screen or missing
 * parts. The overlay comes up with the services, so a test calls StartServices or Relaunch first,
 * unless its absence is the point. State that must last, such as the chosen pane, is checked
 * across a Relaunch.
 */
#include "editor/command_line/input_command_helper.h"
#include "editor/core/in_game_editor.h"
#include "editor/overlay/canvas_helper.h"
#include "editor/overlay/fps_counter.h"
#include "editor/staff_tools.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas_group.h"
#include "support/editor/editor_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Tarnic::InGame::Editor;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::SizeIs;

using OverlayTest = EditorTest;

TEST_F(OverlayTest, ItOpensOnThePaneThatWasLastChosen) {
  StartServices();
  player.Tap("OpenEditor");
  EXPECT_TRUE(IsShown("ConsolePane"));
  // The tab of the pane that is showing cannot be tapped.
  EXPECT_FALSE(player.TryTap("LogsTab"));
  player.Tap("ParametersTab");

  Relaunch();
  // The chosen pane is remembered, but not that the overlay was open.
  EXPECT_FALSE(IsShown("MainView"));
  player.Tap("OpenEditor");
  EXPECT_TRUE(IsShown("EditorPane"));
  EXPECT_FALSE(IsShown("ConsolePane"));
}

TEST_F(OverlayTest, TheOpenKeyKeepsItsOwnCountAndLeavesNoTraceInTheCommand) {
  StartServices();
  OpenParameters();
  // The key switches between open and closed by its own count, which knows nothing of the button.
  // Its first press means open and changes nothing here; the second, typed with the field in
  // focus, closes the overlay.
  Type("'");
  EXPECT_TRUE(IsShown("MainView"));
  player.Tap("CommandField");
  Type("'");
  EXPECT_FALSE(IsShown("MainView"));
  Type("²");
  EXPECT_EQ(FieldText("CommandField"), "");

  // Counts the characters below 0x300 that map to a key, so that a mapping gained or lost shows
  // up.
  int keys = 0;
  for (char32_t character = 0; character < 0x300; ++character)
    keys += InputCommandHelper::ChartoKeycode(character) ? 1 : 0;
  EXPECT_EQ(keys, 64);
}

TEST_F(OverlayTest, TheSettingsPlaceTheOpenButton) {
  // The origin is at the bottom left of a screen 540 wide and 960 high. TopCenter spans 120 to 420
  // and so has its middle at 270, half the width.
  const struct {
    const char* position;
    Rect bounds;
  } cases[] = {{"TopCenter", {{120, 879}, {420, 960}}},
               {"TopLeft", {{0, 860}, {100, 960}}},
               {"BottomRight", {{440, 0}, {540, 100}}}};
  for (const auto& c : cases) {
    OverrideSettings("TarnicServices/DebugTools/InGameEditor",
                     std::string(R"({"openEditorButtonVariables": {"position": ")") + c.position + "\"}}");
    // The settings are changed while the program runs, and the relaunch makes it read them.
    Relaunch();
    EXPECT_EQ(Shown("OpenEditor").Get<UiRect>()->ScreenBounds(), c.bounds) << c.position;
  }
}

TEST_F(OverlayTest, TheUtilitySwitchesTakeEffectWhenApplied) {
  StartServices();
  RunSeconds(0.6);
  EXPECT_EQ(Shown("Rate").Get<Label>()->Text(), "60");
  // Pins the edges of three colour bands: 50 and above, 30 to 49, and below 30.
  EXPECT_EQ(FPSCounter::GetTextColor(49), FPSCounter::GetTextColor(30));
  EXPECT_NE(FPSCounter::GetTextColor(50), FPSCounter::GetTextColor(49));
  EXPECT_NE(FPSCounter::GetTextColor(30), FPSCounter::GetTextColor(29));

  OpenParameters();
  // Tapping a value flips it, but the counter and the console change only when RunApply is tapped
  // at the end.
  for (const char* name : {"Utility", "Utility:UtilityFunctions", "showConsoleValue", "showFPSValue", "RunApply"})
    player.Tap(name);
  EXPECT_FALSE(IsShown("FPSCounter"));
  EXPECT_EQ(Shown("Pictures").Get<CanvasGroup>()->Alpha(), 1);

  // Flips the counter back on. With closeAfterInvokingMethod flipped too, running Apply also
  // closes the overlay.
  for (const char* name : {"Utility:STATIC", "closeAfterInvokingMethodValue", "showFPSValue", "RunApply"})
    player.Tap(name);
  EXPECT_TRUE(IsShown("FPSCounter"));
  EXPECT_FALSE(IsShown("MainView"));
}

TEST_F(OverlayTest, TurningTheDeviceIsReportedAsThatAndNotAsANewResolution) {
  StartServices();
  // The same two sides swapped, which has to count as a turn and not as a new size.
  platform.screen = ScreenFacts::OfSize({960, 540});
  RunFrames(2);
  EXPECT_EQ(log.Count("Orientation changed from Portrait to LandscapeLeft"), 1);
  EXPECT_EQ(log.Count("Resolution changed"), 0);
  EXPECT_TRUE(CanvasHelper::IsLandscape());
}

TEST_F(OverlayTest, AMissingOverlayIsLoggedAndSkipped) {
  // The services have not been started, so there is no overlay to find. Each of the three calls
  // has to log that once and carry on.
  InGameEditor::OnGameStartStatic();
  InGameEditor::Instance()->Show();
  InGameEditor::Instance()->Switch();
  EXPECT_THAT(log.TakeErrors(), ::testing::AllOf(SizeIs(3), Each(HasSubstr("neither in the scene nor as a template"))));
}

TEST_F(OverlayTest, AMissingConsoleIsLoggedAndTheEditorStillOpensAndCloses) {
  StartServices();
  Shown("LogSystem").Destroy();
  // Lets the destruction take effect before the editor is opened.
  RunFrames();
  OpenParameters();
  EXPECT_TRUE(IsShown("EditorPane"));
  player.Tap("CloseEditor");
  EXPECT_FALSE(IsShown("MainView"));
  EXPECT_THAT(log.TakeErrors(), ::testing::AllOf(SizeIs(2), Each(HasSubstr("no log console"))));
}

TEST_F(OverlayTest, NothingOfItExistsOutsideTheStaffProgram) {
  // The tests above run with the flag on, so it is cleared and the program relaunched. The open
  // key must then do nothing.
  config.isStaffProgram = false;
  Relaunch();
  Type("'");
  EXPECT_FALSE(Scenes().FindObject("InGameEditorUI"));
  EXPECT_FALSE(Scenes().FindObject("ConsoleCommands"));
}

}  // namespace
}  // namespace Testing
