#pragma once

#include <array>

#include "engine/ui/layout/layout_group.h"
#include "engine/ui/visuals/label.h"
#include "game/hud/park_ui.h"
#include "game/tutorial/spotlight.h"
#include "game/tutorial/tutorial_steps.h"

namespace Vantoly {

/// What the tutorial shows over the park: the guide with her texts, the background, the spotlight and the hand.
class TutorialOverlay final : public Component {
 public:
  /// What the tutorial points at.
  struct Targets {
    std::array<Vec3, 4> worldPoints;
    Ref<SceneObject> ascendButton;
    /// What she speaks of over a panel: the ascend overview's card of the first ascend.
    Ref<UiRect> panelSubject;
    /// In the order of `TutorialButton`.
    std::array<Ref<UiRect>, 6> buttons;
  };

  /// Fills its object, a full-screen layer.
  void Build(UiController& uiController, OnboardingManager& manager, const Targets& targets);

  void SetBackground(TutorialBackground background);
  void ShowGuide(int text, bool withNextButton, bool overPanel = false);
  void HideGuide();
  void SetText(int index);

  /// Dims everything but the spot. A tap anywhere in the light opens what it shows.
  void Spot(TutorialSpot spot);
  /// Leaves only that button tappable.
  void PointAt(TutorialButton button);
  /// Hides the spotlight, the hand and the next button.
  void HidePointers();
  /// Something of it is on the screen.
  [[nodiscard]] bool IsShown() const;

 private:
  void LateUpdate() override;
  void BuildSpotlight();
  void BuildHand();
  void BuildGuide(OnboardingManager& manager);
  void KeepInSight(const UiRect& subject) const;
  void OpenWhatIsLit();

  Ref<UiController> _uiController;
  Ref<UiImage> _backgroundObject;
  Ref<SceneObject> _guideObject;
  Ref<SceneObject> _standingKeeper;
  Ref<SceneObject> _seatedKeeper;
  Ref<LayoutGroup> _bubble;
  Ref<Label> _textObject;
  Ref<SceneObject> _buttonNextStep;
  Ref<Spotlight> _spotlightObject;
  Ref<Spotlight> _handObject;
  /// Where the hand taps, and what turns it, which change with the button.
  Ref<UiRect> _hand;
  Ref<SceneObject> _wrist;
  /// In the order of `TutorialSpot`.
  std::vector<Ref<SceneObject>> _spots;
  std::array<Ref<UiRect>, 6> _buttons;
  Ref<UiRect> _panelSubject;
  TutorialSpot _litSpot = TutorialSpot::FirstEnclosure;
};

}  // namespace Vantoly
