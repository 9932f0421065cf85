/*
 * Assembles the two launch scenes and registers the templates that they and the staff check use.
 * The bootstrap scene leads to the persistent one, which starts the services and hosts the loading
 * views.
 */
#include "launch/launch_scenes.h"

#include "engine/core/runtime.h"
#include "engine/scene/templates.h"
#include "framework/services/services_initializer.h"
#include "framework/staff/tarnicer_checker.h"
#include "launch/bootstrap_scene_logic.h"
#include "launch/launch_analytics.h"
#include "launch/persistent_scene_logic.h"
#include "launch/screens/launch_screens.h"
#include "launch/screens/studio_logo.h"

namespace Tarnic::Loading {

void BuildBootstrapScene(Scene& scene) {
  AddStudioBackdrop(Theme::MakeCanvas(scene.Add("Backdrop")));  // so that the splash does not begin with a flash
  scene.Add("BootstrapSceneLogic").Add<BootstrapSceneLogic>();
}

void BuildPersistentScene(Scene& scene) {
  const auto config = GameLoadingConfig::Instance();
  // Checked before anything is added, since the scene's logic is handed the dereferenced settings.
  if (!config) throw FatalError("The game cannot start without its loading settings.");

  // Set before the initializer is added, so that its reports have somewhere to go.
  StartUpReport::SetAnalytics(std::make_unique<LaunchAnalytics>());
  scene.Add("ServicesInitializer").Add<ServicesInitializer>();

  const auto container = Theme::MakeCanvas(scene.Add("LoadingScreenContainer"));
  scene.Add("PersistentSceneLogic").Add<PersistentSceneLogic>(*config, *container);
}

// Has to run before the persistent scene starts, whose logic creates its views by the template
// names in the settings. Those names must match the ones given here.
void RegisterLaunchTemplates() {
  Templates().Register("TarnicSplashScreen", BuildSplashScreen);
  Templates().Register("LoadingScreen", BuildLoadingScreen);
  Templates().Register(std::string(TarnicerChecker::kWarningTemplate), BuildStaffWarning);
}

}  // namespace Tarnic::Loading
