/*
 * Runs the tutorial as numbered steps, whose data comes from TutorialStep and whose visuals go to
 * the overlay. Wire must come before Init, which already uses the overlay and may use the game
 * controller. NextStep counts a request, and PlaySteps works the requests off one by one, with
 * BeginStep before a step's wait and FinishStep after it. Introduce can change _currentStep during
 * that wait, so code that has waited compares it with the value from before.
 */
#include "game/tutorial/onboarding_manager.h"

#include <algorithm>
#include <functional>

#include "game/analytics/analytics_manager.h"
#include "game/economy/idle_features_levels_prices_scriptable.h"
#include "game/hud/ui_controller.h"
#include "game/park/game_controller.h"
#include "game/saves/local_store.h"
#include "game/tutorial/tutorial_chapters.h"
#include "game/tutorial/tutorial_overlay.h"
#include "storage/data_cache_local.h"

namespace Vantoly {
namespace {

/// Once this step is stored, the main tutorial never starts again.
constexpr int kLastPurchaseStep = kTutorialChapters.back().purchaseStep;
constexpr int kFarewellStep = kLastPurchaseStep + 1;

bool IsPurchaseMade(const TutorialChapter& chapter) {
  const auto& features = IdleFeaturesLevelsPricesScriptable::Instance().GetCategoryFeatures(chapter.category);
  if (chapter.lastLevel > 0) return features[chapter.feature].CurrentLevelIndex() >= chapter.lastLevel;
  // Animals and lanes open in order, so a later one vouches for this one.
  return !std::all_of(features.begin() + chapter.feature, features.end(), std::mem_fn(&IdleFeature::IsLocked));
}

/// The first step of the chapter that follows a finished step. Only its purchase leads a chapter on, so one whose
/// purchase the save already holds is passed over.
int NextChapterAfter(int step) {
  // A stored step 6 resumes at 5 while the bus level is not yet bought, and at 8 if it is bought
  // but no lane is open.
  for (const TutorialChapter& chapter : kTutorialChapters) {
    if (step < chapter.purchaseStep && !IsPurchaseMade(chapter)) return chapter.firstStep;
  }
  return kFarewellStep;
}

bool StartsAChapter(int step) { return std::ranges::count(kTutorialChapters, step, &TutorialChapter::firstStep) > 0; }

}  // namespace

Ref<OnboardingManager> OnboardingManager::Instance() { return Slot<Ref<OnboardingManager>>(); }

void OnboardingManager::Wire(Ref<GameController> gameController, Ref<UiController> uiController,
                             Ref<TutorialOverlay> overlay) {
  _gameController = std::move(gameController);
  _uiController = std::move(uiController);
  _overlay = std::move(overlay);
}

void OnboardingManager::Init() {
  Slot<Ref<OnboardingManager>>() = this;
  _currentStep = LocalStore().GetInt(kStepKey, 0);
  _overlay->SetBackground(TutorialBackground::Hidden);
  if (_currentStep >= kLastPurchaseStep) return;

  _currentStep = NextChapterAfter(_currentStep);
  _inTuto = true;
  _inTutoAscend = false;
  _gameController->SetInGame(false);
  NextStep();
}

bool OnboardingManager::IsOnScreen() const { return _inTuto || _overlay->IsShown(); }

void OnboardingManager::NextStep() {
  // Only the request that raises the count from 0 starts the loop. One made while it runs is left
  // for the loop to pick up, so two steps never play at once.
  if (++_stepsToPlay == 1) PlaySteps().Forget();
}

Task<> OnboardingManager::PlaySteps() {
  for (; _stepsToPlay > 0; --_stepsToPlay) {
    // Checks the purchases again, since the player may have made one since Init: step 5 stays 5,
    // or becomes a later step if the bus level is already bought.
    if (_inTuto && StartsAChapter(_currentStep)) _currentStep = NextChapterAfter(_currentStep - 1);
    const int number = _currentStep;
    const TutorialStep& step = TutorialStep::Find(number);
    BeginStep(step);
    if (step.waitSeconds > 0) co_await GameSeconds(step.waitSeconds);

    LocalStore().SetInt(kStepKey, number);
    AnalyticsManager::TutoStepFinished(number);
    if (_currentStep != number) continue;  // an introduction took the screen over meanwhile
    // Raised before FinishStep, because GoOnUnlessCelebrating remembers the raised number to
    // notice any further move.
    ++_currentStep;
    FinishStep(step);
  }
}

void OnboardingManager::BeginStep(const TutorialStep& step) {
  _uiController->OpenUI();
  _overlay->HidePointers();
  _overlay->SetBackground(step.whileWaiting);
  if (!step.keepsGuide) _overlay->HideGuide();
  if (step.camera) _gameController->SetCameraTutoPosition(*step.camera);
  if (step.startsPark) _gameController->SetInGame(true);
  if (step.endsAscendTutorial) _inTutoAscend = false;
}

void OnboardingManager::FinishStep(const TutorialStep& step) {
  // Text without a spot waits for the NEXT button, and the background then stays as BeginStep set
  // it.
  const bool awaitsNextButton = step.text && !step.spot;
  if (!awaitsNextButton) _overlay->SetBackground(TutorialBackground::Hidden);
  if (step.topUp) _gameController->GetEnoughMoneyIndex(*step.topUp);
  if (step.text) _overlay->ShowGuide(*step.text, awaitsNextButton, step.overPanel);
  if (step.spot) _overlay->Spot(*step.spot);
  if (step.hand) _overlay->PointAt(*step.hand);
  if (step.awaitsCelebration) GoOnUnlessCelebrating();
  if (step.endsMainTutorial) EndMainTutorial();
  if (step.closesUi) _uiController->CloseUI();
}

/// A save that has already seen this tier or animal gets no celebration, whose end would have led on.
Routine OnboardingManager::GoOnUnlessCelebrating() {
  const int step = _currentStep;
  _overlay->SetBackground(TutorialBackground::Transparent);
  // By the next frame PlaySteps has counted the finished step off. Before that, _stepsToPlay would
  // still be at least 1 and the check below would always give up.
  co_await NextFrame();
  if (_currentStep != step || _stepsToPlay > 0) co_return;

  _overlay->SetBackground(TutorialBackground::Hidden);
  if (_uiController->IsCelebrating()) co_return;
  _uiController->HidePanels();
  NextStep();
}

void OnboardingManager::EndMainTutorial() {
  _inTuto = false;
  _overlay->HideGuide();
  _gameController->SetInGame(true);
  _gameController->EndTuto();
}

void OnboardingManager::OpenTutoAscend() {
  Introduce(30, 6, TutorialBackground::Dimmed);
  // Lets OpenAscendInterface move the tutorial on, until a step with endsAscendTutorial begins.
  _inTutoAscend = true;
}

void OnboardingManager::OpenTutoCanBuyAscen() {
  Introduce(33, 8, TutorialBackground::Dimmed);
  _inTutoAscend = true;
}

void OnboardingManager::OpenTutoAscendDone() { Introduce(36, 10, TutorialBackground::Transparent); }

// Shows the text at once but plays nothing: the step itself runs on the next NextStep, such as the
// one from the NEXT button. A step still waiting in PlaySteps finds the number changed and skips
// its own finish.
void OnboardingManager::Introduce(int step, int text, TutorialBackground background) {
  _uiController->HidePanels();
  _uiController->OpenUI();
  _currentStep = step;
  _overlay->HidePointers();
  _overlay->SetBackground(background);
  _overlay->ShowGuide(text, true);
}

void OnboardingManager::OpenAscendInterface() {
  if (_inTutoAscend) NextStep();
}

void OnboardingManager::SetText(int index) { _overlay->SetText(index); }

void AdvanceTutorial() {
  const Ref<OnboardingManager> tutorial = OnboardingManager::Instance();
  if (tutorial->IsInTuto()) tutorial->NextStep();
}

}  // namespace Vantoly
