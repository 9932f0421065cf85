/*
 * Assembles the park's whole interface on one canvas. The two controllers are created first,
 * because the builders need them for their click handlers. The builders then add their layers and
 * record the widgets in shared view structures. Wiring comes last, when these are complete, and
 * hands the views over to the UI controller.
 */
#include "game/hud/park_ui.h"

#include "engine/scene/scene.h"
#include "game/hud/screens/screens.h"
#include "game/tutorial/onboarding_manager.h"
#include "presentation/theme/theme.h"

namespace Vantoly {

ParkUi BuildParkUi(Scene& scene, const ParkControllers& controllers, const ParkLandmarks& landmarks) {
  const auto canvas = Theme::MakeCanvas(scene.Add("ParkUi"));
  auto& ui = canvas.Add<UiController>();
  auto& onboarding = canvas.Add<OnboardingManager>();

  ParkUi parkUi{.uiController = ui, .onboardingManager = onboarding};
  ParkViews views{.enclosVisuDatas = EnclosVisuData::ForEveryAnimal()};
  TutorialOverlay::Targets tutorialTargets{.worldPoints = landmarks.tutorialPoints};
  // The builders write their results into views, parkUi and tutorialTargets through this context,
  // so the tutorial overlay, which takes the targets, is built after them.
  const ScreenContext context{ui, controllers, landmarks, views, parkUi, tutorialTargets};

  // From the back to the front.
  const auto mainPanel = Theme::AddLayer(canvas, "MainPanel");
  views.hud.mainPanel = mainPanel.Add<CanvasGroup>();
  for (const auto build : {BuildHud, BuildEnclosureList, BuildEnclosurePanel, BuildBusPanel, BuildLanesPanel,
                           BuildAscendPanel, BuildPurse, BuildSettingsPanel}) {
    build(mainPanel, context);
  }
  parkUi.popupLayer = Theme::AddLayer(canvas, "Popups");
  BuildCelebration(canvas, context);
  BuildAscendFlight(canvas, context);
  auto& overlay = Theme::AddLayer(canvas, "Tutorial").Add<TutorialOverlay>();
  overlay.Build(ui, onboarding, tutorialTargets);

  // The views are moved away here, so nothing may be built through the context after this line.
  ui.Wire(controllers, onboarding, std::move(views));
  onboarding.Wire(controllers.game, ui, overlay);
  return parkUi;
}

}  // namespace Vantoly
