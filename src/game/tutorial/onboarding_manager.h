#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Vantoly {

class GameController;
class UiController;
struct TutorialStep;
class TutorialOverlay;
enum class TutorialBackground;

/// Plays the main tutorial and the ascend tutorial, a step for each `NextStep`, and stores each finished step.
/// While a step waits for the player, only what it points at can be tapped.
class OnboardingManager final : public Component {
 public:
  static constexpr const char* kStepKey = "tutoStep";

  /// Null until `Init`.
  [[nodiscard]] static Ref<OnboardingManager> Instance();

  void Wire(Ref<GameController> gameController, Ref<UiController> uiController, Ref<TutorialOverlay> overlay);
  /// Starts the main tutorial, or resumes it at the start of its chapter, unless it is over.
  void Init();

  /// Plays the current step; during a step's wait, the one after it, once that has finished.
  void NextStep();
  /// Whether the main tutorial runs.
  [[nodiscard]] bool IsInTuto() const { return _inTuto; }
  /// The main tutorial runs, or the ascend tutorial shows something.
  [[nodiscard]] bool IsOnScreen() const;

  // The ascend tutorial's three introductions, and its hook into the ascend overview.
  void OpenTutoAscend();
  void OpenTutoCanBuyAscen();
  void OpenTutoAscendDone();
  void OpenAscendInterface();

  void SetText(int index);

 private:
  Task<> PlaySteps();
  void BeginStep(const TutorialStep& step);
  void FinishStep(const TutorialStep& step);
  Routine GoOnUnlessCelebrating();
  void EndMainTutorial();
  void Introduce(int step, int text, TutorialBackground background);

  Ref<GameController> _gameController;
  Ref<UiController> _uiController;
  Ref<TutorialOverlay> _overlay;
  int _currentStep = 0;
  /// The step that is playing and those asked for meanwhile.
  int _stepsToPlay = 0;
  bool _inTuto = false;
  bool _inTutoAscend = false;
};

/// Moves the main tutorial on, if it runs: the player has done something that it teaches.
void AdvanceTutorial();

}  // namespace Vantoly
