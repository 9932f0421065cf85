/*
 * Plays whole launches, from the bootstrap scene through the splash and loading screen to the
 * entry scene, and checks what the player sees and can tap at given moments. A scripted service
 * decides how long the start takes and how often it fails. Launch stores that script and loads the
 * first scene; the tests then run the clock and look up whichever loading view is present.
 * Settings, service lists and the debugger flag have to be in place before the step that reads
 * them, which is mostly Launch.
 */
#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"
#include "engine/core/waits.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/events/raycast.h"
#include "engine/ui/ui_system.h"
#include "framework/scenes/scenes_service.h"
#include "framework/services/player_wait.h"
#include "framework/services/service_types.h"
#include "framework/services/services_initializer_settings.h"
#include "framework/services/services_manager_events.h"
#include "framework/staff/tarnicer_checker.h"
#include "launch/bootstrap_scene_logic.h"
#include "launch/launch_scenes.h"
#include "launch/support_mail.h"
#include "launch/views/tarnic_splash_screen_view.h"
#include "support/engine/engine_test.h"

namespace Tarnic::Loading {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// Waits for the player's answer and then takes a while to start, failing a number of times first.
class ScriptedService final : public Service {
 public:
  struct Script {
    double seconds = 0;
    int failures = 0;
    int starts = 0;
    double secondsAskingThePlayer = 0;
  };

  Task<ServiceInitializationResponse> AsyncInit() override {
    // The script lives in a slot and not in the service, so that a test can set it before the
    // launch and read the number of starts afterwards.
    auto& script = Slot<Script>();
    {
      // Lives only as long as this block, so the first wait counts as time spent asking the player
      // and the second one as loading.
      const PlayerWait asking;
      co_await RealSeconds(script.secondsAskingThePlayer);
    }
    co_await RealSeconds(script.seconds);
    // The count goes up before it is compared. With two failures, starts 1 and 2 fail and start 3
    // succeeds.
    co_return ++script.starts > script.failures ? ServiceInitializationResponse::Success
                                                : ServiceInitializationResponse::Failure;
  }
  void ResetService() override {}
};

/// The two launch scenes with their shipped views, the scenes service and a scripted one, and an empty entry scene.
class LaunchTest : public Testing::EngineTest {
 protected:
  LaunchTest() {
    ServiceTypes().Register<Scenes::ScenesService, ScriptedService>();
    RegisterLaunchTemplates();
    // The builder runs when the scene loads, so it picks up the value that waitForDebugger has by
    // then, not the one it had in the constructor.
    Engine::Scenes().Register("Bootstrap", [this](Scene& scene) {
      BuildBootstrapScene(scene);
      Engine::Scenes().Find<BootstrapSceneLogic>()->waitForDebugger = waitForDebugger;
    });
    Engine::Scenes().Register("Persistent", BuildPersistentScene);
    Engine::Scenes().Register("2_MainScene", [](Scene&) {});
    Engine::Scenes().Register("Park", [](Scene&) {});

    // Makes one failing service fail the whole attempt. The tests about tolerated failures turn it
    // off before they launch.
    Services().failIfOneServiceFails = true;
    Services().registeredServices =
        std::vector<std::string>{"Tarnic.Scenes.ScenesService", DottedTypeName(typeid(ScriptedService))};
  }

  /// These launches have no analytics hub, of which the initializer complains.
  void TearDown() override {
    // An error about something else fails the test. Tests that provoke such errors on purpose take
    // them out of the log before they end.
    EXPECT_THAT(log.TakeErrors(), testing::Each(testing::ContainsRegex("[Aa]nalytics|ScriptedService")));
    EngineTest::TearDown();
  }

  // Replacing the script also sets the number of starts back to zero. Scene 0 is Bootstrap, which
  // is registered first.
  void Launch(ScriptedService::Script script = {}) {
    Slot<ScriptedService::Script>() = script;
    Engine::Scenes().Load(0);
    RunFrames(3);
  }
  void UseOnlyTheSplash() const {
    OverrideSettings("TarnicServices/Core/GameLoading", R"({"_noCustomLoadingScreen": true})");
  }
  // At a speed of 0.4 the logo's animation takes 2.5 times as long, which keeps the splash up
  // while the services finish or fail behind it.
  static void SlowDownTheLogo(float speed = 0.4f) { Find("StudioLogo")->Get<Animator>()->SetSpeed(speed); }

  static ServicesInitializerSettings& Services() { return *ServicesInitializerSettings::Instance(); }
  static Ref<SceneObject> Find(std::string_view name) { return Engine::Scenes().FindObject(name); }
  static std::string ActiveScene() { return Engine::Scenes().ActiveScene().Name(); }
  /// The view on the screen, and parts of it.
  static Ref<SceneObject> Shown(std::string_view part = {}) {
    const auto* view = Engine::Scenes().Find<LoadingScreenView>();
    if (!view) return nullptr;
    return part.empty() ? &view->Object() : view->Object().Find(part);
  }
  static std::string Message() { return Shown("Message")->Get<Label>()->Text(); }
  static float Fill() { return Shown("Fill")->Get<UiImage>()->FillAmount(); }
  // A part can exist and be active yet have no point that a tap would reach, so this asks for such
  // a point rather than for the active state.
  static bool CanTap(std::string_view name) { return Shown(name) && FindTapPoint(*Shown(name)); }
  // Counts children, so a view that was merely hidden would still be there.
  static bool ViewsAreGone() { return Find("LoadingScreenContainer")->Children().empty(); }

  void WaitAndTap(std::string_view name) {
    ASSERT_TRUE(RunUntil([&] { return CanTap(name); })) << name;
    RunSeconds(0.4);
    // The point is looked up again after the pause, so the tap lands where the button is by then.
    Tap(*FindTapPoint(*Shown(name)));
    RunFrames(2);
  }

  bool waitForDebugger = false;
};

TEST_F(LaunchTest, TheSplashGivesWayToTheLoadingScreenWhichFollowsTheServicesAndFades) {
  Launch({.seconds = 2.5});
  EXPECT_EQ(Time::TargetFrameRate(), 60);
  EXPECT_EQ(Shown()->Name(), "TarnicSplashScreen");

  RunSeconds(2.2);
  EXPECT_EQ(Shown()->Name(), "LoadingScreen");
  EXPECT_EQ(Message(), "Loading services...");
  // The bar stands at 0.35 while the services load. The retry test relies on this value to see the
  // bar fall back.
  EXPECT_FLOAT_EQ(Fill(), 0.35f);
  EXPECT_EQ(Shown("Version")->Get<Label>()->Text(), "1.0.0 (1)");

  ASSERT_TRUE(RunUntil([] { return Message() == "Loading game..."; }));
  EXPECT_NEAR(Time::Real(), 4.5, 0.2);
  ASSERT_TRUE(RunUntil([] { return Message() == "Loading complete!"; }));
  EXPECT_EQ(ActiveScene(), "2_MainScene");

  // Lands in the middle of the fade: the view is still there but already partly transparent, and
  // it must be gone within another 0.3 seconds.
  RunSeconds(0.3);
  EXPECT_LT(Shown()->Get<CanvasGroup>()->Alpha(), 1);
  EXPECT_TRUE(RunUntil(ViewsAreGone, 0.3));
}

TEST_F(LaunchTest, AQuickLaunchStillShowsTheLoadingScreenForTwoSeconds) {
  Launch();
  ASSERT_TRUE(RunUntil([] { return Shown() && Shown()->Name() == "LoadingScreen"; }));
  const double shownAt = Time::Real();
  ASSERT_TRUE(RunUntil(ViewsAreGone));
  // The time runs from the loading screen's appearance until it is removed, so the fade comes on
  // top of the two seconds.
  EXPECT_NEAR(Time::Real() - shownAt, 2.35, 0.1);
}

TEST_F(LaunchTest, ALaunchThatOutrunsTheSplashNeverShowsTheLoadingScreen) {
  Launch();
  SlowDownTheLogo();
  const Ref<SceneObject> loadingScreen = Find("LoadingScreen");
  // The reference turns false when its object is destroyed. The wait ends on whichever comes
  // first, removal or activation, and the empty container below then shows that it was removal.
  ASSERT_TRUE(RunUntil([&] { return !loadingScreen || loadingScreen->IsActiveSelf(); }));
  EXPECT_TRUE(ViewsAreGone());
  EXPECT_EQ(ActiveScene(), "2_MainScene");
}

TEST_F(LaunchTest, TheSplashCanServeAsTheOnlyLoadingScreen) {
  UseOnlyTheSplash();
  Launch({.seconds = 6});
  EXPECT_FALSE(Find("LoadingScreen"));
  EXPECT_FALSE(Shown("LoadingBar")->IsActiveInHierarchy());
  // The checks lie on both sides of the moment the support button appears: not yet after 6.8
  // seconds, but there after 7.2.
  RunSeconds(6.8);
  EXPECT_TRUE(Shown("LoadingBar")->IsActiveInHierarchy());
  EXPECT_FALSE(CanTap("TimeoutSupport"));
  RunSeconds(0.4);
  EXPECT_TRUE(CanTap("TimeoutSupport"));

  ASSERT_TRUE(RunUntil([] { return Message() == "Loading complete!"; }));
  EXPECT_FALSE(CanTap("TimeoutSupport"));
  EXPECT_TRUE(RunUntil(ViewsAreGone, 0.2));
}

TEST_F(LaunchTest, TheSupportButtonLeavesOutTheTimeInWhichThePlayerIsAsked) {
  Launch({.seconds = 6, .secondsAskingThePlayer = 12});
  // Without the 12 seconds of asking, 18.7 and 19.2 become 6.7 and 7.2, so the button keeps the
  // same delay as in a launch where nobody is asked.
  RunSeconds(18.7);
  EXPECT_FALSE(CanTap("TimeoutSupport"));
  RunSeconds(0.5);
  EXPECT_TRUE(CanTap("TimeoutSupport"));
}

TEST_F(LaunchTest, EachFailureWaitsForOneRetryThatRestartsOnlyWhatFailed) {
  int newSessions = 0;
  ServicesManagerEvents::OnForceNewSession().Add(&Runtime::Current(), [&newSessions] { ++newSessions; });
  Launch({.seconds = 0.5, .failures = 2});
  // Taken before the first retry. Destroying the object would turn the reference false, so it can
  // tell at the end whether the scenes service was left alone.
  const Ref<SceneObject> scenesCommands = Find("ScenesCommands");
  // Long enough for the timeout button to have appeared in a launch that is still loading. After a
  // failure it must stay away, and nothing may retry without a tap.
  RunSeconds(10);
  EXPECT_EQ(Message(), "Failed loading services !");
  EXPECT_FALSE(Shown("TimeoutSupport")->IsActiveSelf());

  WaitAndTap("Retry");
  EXPECT_EQ(Message(), "Loading services...");
  EXPECT_LT(Fill(), 0.35f);
  EXPECT_FALSE(CanTap("Retry"));

  WaitAndTap("Retry");
  ASSERT_TRUE(RunUntil(ViewsAreGone));
  EXPECT_EQ(ActiveScene(), "2_MainScene");
  // Two failures and one success make three starts, and each of the two taps on Retry asks for one
  // new session.
  EXPECT_EQ(Slot<ScriptedService::Script>().starts, 3);
  EXPECT_EQ(newSessions, 2);
  EXPECT_TRUE(scenesCommands) << "the scenes service was reset";
}

TEST_F(LaunchTest, TheFailurePopupLiesClearOfTheGamesLogo) {
  Launch({.failures = 1});
  ASSERT_TRUE(RunUntil([] { return CanTap("Retry"); }));
  RunSeconds(0.5);  // for the panel to have popped up to its full size
  const auto drawnWithin = [](const SceneObject& part) {
    std::vector<Rect> bounds;
    // Goes by the graphics collected for drawing, so parts that exist but aren't shown leave no
    // bounds.
    for (const ShownGraphic& shown : Slot<UiSystem>().Collect(UiSystem::Purpose::Drawing)) {
      const SceneObject& object = shown.graphic->Object();
      if (object.IsWithin(part)) bounds.push_back(object.Get<UiRect>()->ScreenBounds());
    }
    return bounds;
  };
  const Ref<SceneObject> logo = Shown("Logo");
  const std::vector<Rect> popup = drawnWithin(*Shown("FailurePopup")->Find("Panel"));
  // Without any popup bounds the count of overlaps would be zero whatever the layout.
  ASSERT_FALSE(popup.empty());
  int overlaps = 0;
  // A logo that isn't drawn while the popup is up gives no bounds and so counts as clear of it.
  // The check after the retry makes sure that it comes back.
  for (const Rect& letters : drawnWithin(*logo)) {
    overlaps += std::ranges::count_if(popup, [&](const Rect& part) { return !part.Intersect(letters).IsEmpty(); });
  }
  EXPECT_EQ(overlaps, 0);

  WaitAndTap("Retry");
  EXPECT_FALSE(drawnWithin(*logo).empty()) << "the logo is back once the popup has gone";
}

// The parameter is true when the splash is the only loading screen.
class FailureDuringTheSplashTest : public LaunchTest, public testing::WithParamInterface<bool> {};

TEST_P(FailureDuringTheSplashTest, LeavesRetryWithinReach) {
  if (GetParam()) UseOnlyTheSplash();
  Launch({.failures = 1});
  // Without a loading screen to follow, the logo runs at a tenth of its speed, so the failure and
  // the tap on Retry still fall within its animation.
  SlowDownTheLogo(GetParam() ? 0.1f : 0.4f);
  WaitAndTap("Retry");
  ASSERT_TRUE(RunUntil(ViewsAreGone));
  EXPECT_EQ(ActiveScene(), "2_MainScene");
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutALoadingScreen, FailureDuringTheSplashTest, testing::Bool());

TEST_F(LaunchTest, AFailedServiceNeedNotStopTheLaunch) {
  Services().failIfOneServiceFails = false;
  Launch({.failures = 1});
  EXPECT_TRUE(RunUntil([] { return ActiveScene() == "2_MainScene"; }));
}

TEST_F(LaunchTest, AFailedScenesServiceIsAFailedAttempt) {
  // Shows that the scenes service is no ordinary service: even with failures tolerated, the launch
  // stops and offers Retry.
  Services().failIfOneServiceFails = false;
  OverrideSettings("TarnicServices/Core/ScenesService", R"({"_scenesControllerType": "NEITHER"})");
  Launch();
  RunSeconds(3);
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("_scenesControllerType")));

  // Mended before the tap, since the retry has to read the settings again to succeed.
  OverrideSettings("TarnicServices/Core/ScenesService", "{}");
  WaitAndTap("Retry");
  EXPECT_TRUE(RunUntil([] { return ActiveScene() == "2_MainScene"; }));
}

TEST_F(LaunchTest, WithoutAServiceListEveryAttemptFailsAndTheMailIsStillOffered) {
  // Takes the list away altogether instead of leaving it empty. The first Retry therefore leads to
  // a second failure, whose popup offers the mail.
  Services().registeredServices.reset();
  Launch();
  WaitAndTap("Retry");
  WaitAndTap("FailureSupport");
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("There are no services")));
  // The expected body goes through EscapeUrl as well, so this checks the wording and the assembly
  // of the address. The escaping itself has its own test below.
  EXPECT_THAT(platform.openedUrls,
              testing::ElementsAre(
                  fmt::format("mailto:support@tarnic.example?subject=Loading%20issue%20on%20Vantoly&body={}",
                              SupportMail::EscapeUrl("\n" + std::string(67, '-') +
                                                     "\nAdd any additional infos above the line\n\nLoading issue:\n"
                                                     "\tApp Version: 1.0.0 (1)\n\tPlatform: Linux"))));
}

TEST(SupportMail, EscapesWhatWouldEndAFieldAndWritesNoPlus) {
  // The accented letter is two bytes in UTF-8 and gives two escapes, C3 and A9. Hex digits may be
  // in either case, hence the comparison that ignores it.
  EXPECT_THAT(SupportMail::EscapeUrl("a b+c&d?e=/\n\té"), testing::StrCaseEq("a%20b%2Bc%26d%3Fe%3D%2F%0A%09%C3%A9"));
}

TEST_F(LaunchTest, TheGameMayCloseTheViewsInTheMiddleOfTheirWaitsAndARestartRunsItAllAgain) {
  Launch();
  // The three delays leave the entry scene at different points of the views' closing waits,
  // including at once.
  for (const double secondsInTheEntryScene : {0.0, 1.0, 1.9}) {
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "2_MainScene"; }));
    RunSeconds(secondsInTheEntryScene);
    Engine::Scenes().Load("Park");
    // Gives a wait that was cut short time to wake up; by the end no view may be left or have come
    // back.
    RunSeconds(8);
    EXPECT_FALSE(Shown());
    Scenes::ScenesCommands::RestartGame();
  }
  // The launch and the first two restarts make three starts. The restart asked for in the last
  // round gets no frames to run in.
  EXPECT_EQ(Slot<ScriptedService::Script>().starts, 3);
}

TEST_F(LaunchTest, TheBootstrapCanWaitForAKey) {
  // Has to be set before Launch, because the flag is copied when the bootstrap scene is built.
  waitForDebugger = true;
  Launch();
  RunSeconds(1);
  EXPECT_EQ(ActiveScene(), "Bootstrap");
  PressKey(Key::Other);
  RunFrames(2);
  EXPECT_EQ(ActiveScene(), "Persistent");
}

TEST_F(LaunchTest, AnUnknownTemplateFailsTheSceneAndNamesTheSetting) {
  OverrideSettings("TarnicServices/Core/GameLoading", R"({"_loadingScreenViewTemplate": "Nowhere"})");
  std::string failure;
  Engine::Scenes().loadFailed.Add(&Runtime::Current(), [&failure](const auto& error) { failure = MessageOf(error); });
  Launch();
  EXPECT_THAT(failure, HasSubstr("_loadingScreenViewTemplate"));
  (void)log.TakeErrors();
}

TEST_F(LaunchTest, OnlyTheStaffProgramShowsTheStaffWarningWhichOutlivesTheScenesAndTakesNoTouches) {
  OverrideSettings("TarnicServices/DebugTools/IsTarnicer", R"({"EnforceAndroid": true})");
  TarnicerChecker::OnGameStart();
  RunFrames(1);
  EXPECT_FALSE(Find("Warning")->IsActiveInHierarchy()) << "the players' program reads the same settings";

  config.isStaffProgram = true;
  // The changed program kind is tried on a restarted engine, for which the templates and the scene
  // are registered again.
  Restart();
  RegisterLaunchTemplates();
  Engine::Scenes().Register("Park", [](Scene&) {});
  TarnicerChecker::OnGameStart();
  Engine::Scenes().Load("Park");
  RunFrames(3);
  const Ref<SceneObject> warning = Find("Warning");
  EXPECT_TRUE(warning->IsActiveInHierarchy());
  // The point lies 20 by 10 inside the warning's corner, so a warning that caught touches would be
  // found there.
  EXPECT_FALSE(IsOverUi(warning->Get<UiRect>()->ScreenBounds().min + Vec2(20, 10)));
}

}  // namespace
}  // namespace Tarnic::Loading
