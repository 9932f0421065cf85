#pragma once

#include <memory>

#include "engine/core/routine.h"
#include "game/economy/money.h"
#include "game/hud/park_ui.h"

namespace Vantoly {

struct EntryLane;
class IdleFeature;
struct ParkViews;
struct UpgradeListView;

/// Runs the park's HUD and panels, and owns the UI mode that keeps input away from the park while one is open.
class UiController final : public Component {
 public:
  UiController();
  ~UiController() override;

  void Wire(ParkControllers controllers, Ref<OnboardingManager> onboardingManager, ParkViews views);
  /// At the park's start and after each ascend.
  void Init();
  void Reset();

  // UI mode

  void OpenUI();
  /// Also advances the tutorial, or starts the ascend tutorial when that is pending.
  void CloseUI();
  [[nodiscard]] bool IsInUI() const { return _inUI; }
  void ShowSettingsPanel(bool show);
  /// Takes any open panel off the screen at once, without leaving UI mode.
  void HidePanels();
  void SetMeshNotif(bool active);

  // The HUD

  void MoneyChange(const Money& money);
  void TicketCostChange(const Money& cost);
  /// What the HUD shows that a minute of play earns, in hundredths.
  [[nodiscard]] const Money& GetEarnings() const { return _earnings; }
  void UpdateFillAmountEntries(const EntryLane& lane);
  void SetEntryFill(bool active, int index);

  // Enclosures

  void OpenCenterInterface();
  void OpenEnclosInterface(int index);
  void SetNextEnclos();
  void SetPreviousEnclos();
  void SetCurrentEnclos(int index);
  void UpdateEnclos(const IdleFeature& feature, int index);
  void UpdateFxEnclos(int index);
  void SetPallier();
  void SetPallierFx(int tier);
  /// Hides the enclosure panel and the list.
  void SetUpgradEnclosFalse();

  // Buses and lanes

  void OpenBusInterface();
  void UpdateBus(int featureIndex);
  void UpdateFxBus(int index);
  void OpenEntryInterface();
  void UpdateEntry(int index);
  void UpdateFxLanes(int index);
  void SetLanePanelActive(bool active, int index);

  // Ascend

  void OpenAscendInterface();
  void CloseAscendInterface();
  /// Starts the flight, which hides the park from 0.5 s to 2.2 s.
  void NextAscend();
  /// Makes the ascend tutorial open when the UI next closes.
  void SetTutoAscend();

  // Celebrations

  /// Shows the celebration panel. Its animation calls `GameController::CelebrationTime` with true after 0.3 s, behind
  /// a flash, and with false when it ends.
  void SetCelebrationUI(int index, bool pallierChange, int pallierLevel);
  void SetCelebrationPanel(bool active);
  [[nodiscard]] bool IsCelebrating() const;
  /// The celebration, or the iris through which the park comes back after it, hides the park.
  [[nodiscard]] bool IsCelebrationOnScreen() const;

 private:
  void ListenToThePark();
  void ShowPanel(SceneObject& panel);
  void HidePanelsBut(const SceneObject* kept);
  void RefreshHints(const Money& money);
  void CountThroughput();
  /// What that much a visitor comes to in a minute.
  [[nodiscard]] Money PerMinute(const Money& perVisitor) const;
  /// What that much a visitor brings, as the panels show it beside an animal's: in a minute, or in a ticket while
  /// nobody can enter; and the unit that says which.
  [[nodiscard]] Money Takings(const Money& perVisitor) const;
  [[nodiscard]] const char* TakingsUnit() const;
  Routine ShowCelebrationBadge();

  void FillEnclosureList();
  [[nodiscard]] bool HasVisuals(int index) const;
  [[nodiscard]] bool CanBuyEnclosure(int index, const Money& money) const;
  void RefreshEnclosureButtons(const Money& money);

  void OpenUpgradeList(const UpgradeListView& list, void (UiController::*updateRow)(int));
  void RefreshBusAndLaneButtons(const Money& money);
  void RefreshEarnings();

  void FillAscendRows();
  void CheckAscend(const Money& money);
  Routine AwaitAscendAfterResume();
  [[nodiscard]] bool HasFilledTheFirstPark() const;

  ParkControllers _park;
  Ref<OnboardingManager> _onboardingManager;
  std::unique_ptr<ParkViews> _views;
  Routine _badgeRoutine;
  /// Visitors a minute: what the buses bring or the lanes admit, whichever is less.
  float _nbPersonne = 0;
  Money _earnings;
  float _verticalLayoutY = 0;
  bool _inUI = false;
  bool _tutoAscend = false;
  bool _tutoWaitForAscend = false;
  bool _alreadyInit = false;
};

}  // namespace Vantoly
