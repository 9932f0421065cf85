/*
 * Drives the whole game with the staff program switched on and checks what the in-game editor's
 * commands do to it. The fixture sets the flag and restarts before a test body runs; the test then
 * calls Launch and sends commands through the editor's command field, written as small scripts for
 * Play. Effects are read back from State, the scene, the log or a test back end. A command that
 * restarts the game must be followed by a wait for the park, because what was there before is
 * replaced.
 */
#include "backend/remote_settings/remote_settings_service.h"
#include "editor/tree/cell_tree.h"
#include "engine/scene/scene_manager.h"
#include "framework/services/services_manager.h"
#include "game/offers/boosts/gates_popup_manager.h"
#include "game/offers/boosts/x2_popup_manager.h"
#include "support/backend/test_backend.h"
#include "support/e2e/game_test.h"
#include "support/engine/screen_reader.h"

namespace Vantoly {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class StaffToolsTest : public Testing::GameTest, public Testing::ScreenReader {
 protected:
  StaffToolsTest() {
    // The flag has to be set before Restart, which brings the program up again with the changed
    // config.
    config.isStaffProgram = true;
    Restart();
  }

  // Leaves the editor open on its parameters pane. The tab is merely tried, since it cannot be
  // tapped while its pane is already the one showing, and that is no failure here.
  void OpenParameters() {
    player.WaitAndTap("OpenEditor");
    (void)player.TryTap("ParametersTab");
  }
  /// Opens the editor on the row of a member, by way of a completion.
  void GoTo(const std::string& command) {
    OpenParameters();
    // Cut takes out the text of an earlier command, which the new one would otherwise be added to.
    // Tab completes without running, and the wait gives the tree time to unfold down to the row
    // before a caller taps on it.
    Play("tap CommandField\nkey Cut\ntype " + command + "\nkey Tab\nwait 1");
  }
  void Run(const std::string& command) {
    OpenParameters();
    Play("tap CommandField\nkey Cut\ntype " + command + "\nkey Enter\ntap CloseEditor");
  }
  // Waits for two scenes in order. Waiting for Park alone could be met at once by the park that is
  // still up from before the restart.
  void WaitForRestart() { Play("until 1_Persistent\nuntil Park"); }
};

TEST_F(StaffToolsTest, EveryPackageHasItsGroupInTheParkAndTheCheatsPay) {
  Launch();
  Run("Cheats::AddMoney");
  Play("until Park");
  // Money is compared by the length of its text: 17 characters tell the cheat's balance from an
  // ordinary one without pinning the exact amount.
  EXPECT_LT(State()["money"].AsString().size(), 17) << "there was no park yet";

  OpenParameters();
  for (const char* group : {"Cheats", "Utility", "InGameEditorUI", "RemoteSettingsCommands", "DataCacheDebug",
                            "ScenesCommands", "LocalNotifications", "TarnLoginSettings"}) {
    EXPECT_TRUE(Scenes().Find<Tarnic::InGame::Editor::CellTree>()->GetGroup(group)) << group;
  }
  // The same cheat as above, this time by its button in the tree and with the park loaded, so now
  // it has to pay.
  Play("tap Cheats\ntap Cheats:ConsoleCommands\ntap RunAddMoney\ntap CloseEditor");
  EXPECT_EQ(State()["money"].AsString().size(), 17);

  Run("LocalNotifications::ShowNotifs");
  EXPECT_EQ(log.Count("Show Local Notifications done"), 1);
}

TEST_F(StaffToolsTest, TheCheatsStartTheBoostsWithoutAnAd) {
  // The same four cheats are sent twice: before the park, when no boost may start, and in the
  // park, when they must work.
  const auto runBoosts = [&] {
    for (const std::string cheat : {"BusBoost", "OpenGates", "BoostMoneyX2", "VIPBooster"}) Run("Cheats::" + cheat);
  };
  const auto isSuperBusOut = [] { return Ref<SceneObject>(Scenes().FindObject("SuperBus"))->IsActiveSelf(); };
  Launch();
  runBoosts();
  Play("start");
  EXPECT_FALSE(Scenes().Find<GatesPopupManager>()->IsBoosting()) << "there was no park yet";
  EXPECT_FALSE(isSuperBusOut());

  runBoosts();
  EXPECT_TRUE(Scenes().Find<GatesPopupManager>()->IsBoosting());
  EXPECT_TRUE(Scenes().Find<x2PopupManager>()->IsBoosting());
  // The two popups must be boosting as soon as the commands have run, but the bus may take a while
  // to come out, so it is polled.
  EXPECT_TRUE(RunUntil(isSuperBusOut, 20));
  Play("until OpenVip 5");
}

TEST_F(StaffToolsTest, TheMediationDebuggerOpensFromThePark) {
  // The constructor has already started the program without the overlay directory, so adding it
  // needs a second Restart.
  config.settingsDirs.insert(config.settingsDirs.begin(), ShareDirectory() / "assets/overlays/mediation");
  Restart();
  Launch();
  Play("until Park");
  OpenParameters();
  Play("tap CommandField\ntype Applovin::ShowMediationDebugger\nkey Enter");
  // The tap is the check itself: the close button can be found only if the debugger has come up.
  player.WaitAndTap("CloseMediationDebugger", 2);
}

TEST_F(StaffToolsTest, RestartingTwiceInARowComesBackToAWorkingPark) {
  Launch();
  Play("start");
  Run("Cheats::AddMoney");
  GoTo("Scenes::Restart");
  Play("tap ScenesCommands:STATIC\ntap RunRestartGame");
  WaitForRestart();

  // A command leaves the editor open, over command objects that the restart replaces.
  OpenParameters();
  // OpenParameters stays outside the loop, so the second pass depends on the command field still
  // working after a restart.
  for (int i = 0; i < 2; ++i) {
    Play("tap CommandField\nkey Cut\ntype Scenes::Restart\nkey Enter");
    WaitForRestart();
  }
  Play("tap CloseEditor");

  Play("start");
  const Json before = State();
  // The cheat's money has to outlive three restarts, one by the button and two by the typed
  // command. The autoplay then shows that the park can still be played and not just looked at.
  EXPECT_EQ(before["money"].AsString().size(), 17);
  Play("autoplay 5");
  EXPECT_NE(State()["levels"], before["levels"]);
}

TEST_F(StaffToolsTest, WithoutAStoredFileTheSelectorOnlySaysSo) {
  Launch();
  Play("until Park");
  Run("Remote::IsConfigForced");
  // Taking the errors also removes them from the log, so the list at the end of the test holds
  // just the one from RunLogConfigs.
  EXPECT_THAT(log.TakeErrors(), ::testing::ElementsAre(HasSubstr("no setter")));
  GoTo("Remote::ForceConfig");
  Play("tap RunForceConfig\ntap SubmitConfig\nwait 1");
  EXPECT_THAT(TextOf("Hint"), HasSubstr("No segmentation file is stored"));
  // With nothing to force, submitting ends in the hint and the game stays where it is instead of
  // restarting.
  EXPECT_EQ(State()["scene"].AsString(), "Park");
  Play("tap CloseSelector\ntap RunLogConfigs");
  EXPECT_THAT(log.TakeErrors(), ::testing::ElementsAre("Configs not found"));
}

class StaffToolsOnlineThreads : public StaffToolsTest {
 protected:
  static std::string InitIssues() {
    return ToJsonText(GetService<Tarnic::RemoteSettings::RemoteSettingsService>()->InitIssues());
  }

  // Constructed after the base fixture that it is given, and destroyed before it. The base
  // constructor's Restart therefore runs without it, but Launch comes later and finds it.
  Testing::TestBackend backend{*this};
};

TEST_F(StaffToolsOnlineThreads, AForcedConfigTakesEffectAtOnceUntilItIsStopped) {
  Launch();
  Play("until Park");
  GoTo("Remote::ForceConfig");
  Play("tap RunForceConfig\ntap ConfigKind\ntap Ab Tests\ntap ConfigGroup\ntap Twice a minute\ntap SubmitConfig");
  WaitForRestart();
  GoTo("Remote::ForceConfig");
  // One choice goes by several names: the selector shows readable titles, the log shows
  // launch_heartbeat and twice_a_minute, and the hint shows heartbeat / quick.
  EXPECT_EQ(TextOf("PickedConfigNameValue"), "Heartbeat interval / Twice a minute");
  Play("tap RunLogConfigs\ntap RunForceConfig");
  EXPECT_EQ(log.Count(R"(Module : "launch_heartbeat" // Config : "twice_a_minute" // Revision : "1")"), 1);
  EXPECT_EQ(TextOf("Hint"), "Currently forcing ab group heartbeat / quick.");

  // Submitting without picking anything forces the baseline, which shows up as the id "default"
  // after the restart.
  Play("tap SubmitConfig");
  WaitForRestart();
  EXPECT_THAT(InitIssues(), HasSubstr("FORCING_BASELINE"));
  GoTo("Remote::ForceConfig");
  EXPECT_EQ(TextOf("PickedConfigIdValue"), "default");

  Play("tap RunForceConfig\ntap StopForcing");
  WaitForRestart();
  // The shorter word also covers FORCING_BASELINE, so neither kind of forcing may be left.
  EXPECT_THAT(InitIssues(), Not(HasSubstr("FORCING")));
}

TEST_F(StaffToolsOnlineThreads, DeletingTheAccountStartsAfreshOnlyIfTheBackEndAgreed) {
  Launch();
  Play("start");
  Run("Cheats::AddMoney");

  // A refused delete still restarts the game, but the account must come back with its money.
  backend.SetFault("players-data/bulk", Testing::Fault::ServerError);
  Run("DataCacheDebug::Delete");
  WaitForRestart();
  (void)log.TakeErrors();
  EXPECT_EQ(State()["money"].AsString().size(), 17);

  backend.ClearFaults();
  Run("DataCacheDebug::Delete");
  // The consent question marks the fresh start. After the refused delete the park was reached
  // without it.
  player.WaitAndTap("ConsentAcceptAll");
  Play("until Park");
  EXPECT_LT(State()["money"].AsString().size(), 17);
  EXPECT_EQ(State()["inTutorial"], true);
}

}  // namespace
}  // namespace Vantoly
