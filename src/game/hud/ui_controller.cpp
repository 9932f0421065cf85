// UI mode and the HUD. The panels are in the ui_controller_*.cpp files.
#include "game/hud/ui_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/events/event_dispatcher.h"
#include "game/buses/bus_controller.h"
#include "game/economy/currency_controller.h"
#include "game/economy/static_strings.h"
#include "game/enclosures/enclos_controller.h"
#include "game/entry/entry_lane.h"
#include "game/entry/entry_queue_controller.h"
#include "game/hud/panel_events.h"
#include "game/hud/upgrade_rows.h"
#include "game/park/game_controller.h"
#include "game/tutorial/onboarding_manager.h"

namespace Vantoly {

UiController::UiController() = default;
UiController::~UiController() = default;

// Must come before `Init`, which uses the controllers and the views. The views are moved in, so
// they must be complete by now; what a builder writes into the old object later does not arrive
// here.
void UiController::Wire(ParkControllers controllers, Ref<OnboardingManager> onboardingManager, ParkViews views) {
  _park = std::move(controllers);
  _onboardingManager = std::move(onboardingManager);
  _views = std::make_unique<ParkViews>(std::move(views));
}

// Brings the HUD to its starting state and can run again. `_alreadyInit` keeps a second run from
// registering the listeners twice, which would handle each event twice.
void UiController::Init() {
  _inUI = false;
  _tutoAscend = false;
  _tutoWaitForAscend = false;
  _views->hud.mainPanel->SetAlpha(1);
  // Remembered for `Reset`, which must not be called before this.
  _verticalLayoutY = _views->hud.verticalLayout->AnchoredPosition().y;
  if (!std::exchange(_alreadyInit, true)) ListenToThePark();

  for (const LaneGauge& gauge : _views->hud.fillAmountEntries) {
    gauge.fill->SetFillAmount(0);
    gauge.background->SetEnabled(false);
  }
  FillEnclosureList();
  FillAscendRows();
  AwaitAscendAfterResume();
  CountThroughput();
}

void UiController::Reset() { _views->hud.verticalLayout->SetAnchoredPosition({0, _verticalLayoutY}); }

void UiController::ListenToThePark() {
  EventDispatcher::Listen<Money>(this, StaticStrings::MoneyChange, [this](const Money& money) { MoneyChange(money); });
  EventDispatcher::Listen<Money>(this, StaticStrings::TicketCostChange,
                                 [this](const Money& cost) { TicketCostChange(cost); });
  // The event carries a pointer that is dereferenced at once, so the sender must pass a lane and
  // not null.
  EventDispatcher::Listen<const EntryLane*>(this, StaticStrings::UpdateFillAmountEntries,
                                            [this](const EntryLane* lane) { UpdateFillAmountEntries(*lane); });
}

// Hides the top bar only. The purse is built on its own layer and stays in view.
void UiController::OpenUI() {
  _inUI = true;
  _views->hud.topManagerGo->SetActive(false);
}

void UiController::CloseUI() {
  _inUI = false;
  // Shown again in case the panel had hidden it to show the earnings itself.
  _views->hud.earningsSlotBar->SetActive(true);
  _views->hud.topManagerGo->SetActive(true);
  SetMeshNotif(true);

  AdvanceTutorial();
  // The flag is cleared before `TutoAscend` runs, so the call happens once for each time it is
  // set, even if that leads back here.
  if (std::exchange(_tutoAscend, false)) _park.game->TutoAscend();
}

void UiController::ShowSettingsPanel(bool show) {
  _inUI = show;
  // The holder starts hidden and must be active before its animator gets a trigger. It also stays
  // active on hiding, so that the closing animation can play.
  _views->settingsPanelAnimator->Object().SetActive(true);
  _views->settingsPanelAnimator->SetTrigger(show ? "Show" : "Hide");
}

// Switches the panels off at once, without their closing animations. It leaves `_inUI` and the top
// bar as they are.
void UiController::HidePanels() {
  HidePanelsBut(nullptr);
  _views->settingsPanelAnimator->Object().SetActive(false);
}

void UiController::SetMeshNotif(bool active) {
  for (const Ref<Component>& renderer : _views->hud.meshNotif) renderer->SetEnabled(active);
}

// The other panels go first, so two sheets are not open together, then this one opens and the
// markers in the park are turned off until `CloseUI`.
void UiController::ShowPanel(SceneObject& panel) {
  HidePanelsBut(&panel);
  panel.Get<UpgradePanelEvent>()->Open();
  SetMeshNotif(false);
  OpenUI();
}

void UiController::HidePanelsBut(const SceneObject* kept) {
  for (const Ref<SceneObject>& panel : {_views->upgradCenter.root, _views->upgradEnclos.root, _views->upgradBus.root,
                                        _views->upgradEntry.root, _views->ascend.root}) {
    if (panel != kept) panel->SetActive(false);
  }
}

void UiController::MoneyChange(const Money& money) {
  _views->hud.textMoney->SetText(ShortString(money));
  CheckAscend(money);
  RefreshEnclosureButtons(money);
  RefreshBusAndLaneButtons(money);
  RefreshHints(money);
}

void UiController::RefreshHints(const Money& money) {
  const HudView& hud = _views->hud;

  const int nextEnclosure = _park.enclos->GetNextEnclosIndex();
  // An index of 0 or less does not count as an enclosure to buy, and the price is then not even
  // looked up.
  const bool canAddEnclosure = nextEnclosure > 0 && CanBuyEnclosure(nextEnclosure, money);
  hud.enclosureHint->SetActive(canAddEnclosure);
  if (hud.enclosureMarker) {
    _park.enclos->SetFeedback(canAddEnclosure, *hud.enclosureMarker);
    hud.enclosureMarker->SetActive(canAddEnclosure);
  }

  const int nextLane = _park.entryQueue->GetNextLaneToUnlock();
  // The bound is tested first: with five lanes all open, an index of 5 fails here and does not
  // reach `GetUpgrade`.
  hud.laneHint->SetActive(nextLane < std::ssize(_views->upgradEntry.rows) &&
                          _park.entryQueue->GetUpgrade(money, nextLane));
  // Only capacity raises the mark; an affordable frequency upgrade does not.
  hud.busHint->SetActive(_park.bus->CanUpgrade(money, BusController::kCapacity));
}

void UiController::TicketCostChange(const Money& cost) {
  // While the count is zero it is taken afresh at each price change, before the earnings below are
  // worked out from it.
  if (_nbPersonne == 0) CountThroughput();
  _views->hud.textTicketCost->SetText(ShortString(cost));
  _views->hud.textDebugTicketCost->SetText(ShortString(cost));

  _earnings = PerMinute(cost);
  _views->hud.textEarnings->SetText(ShortString(_earnings));
  for (const EarningsView* view : {&_views->upgradEnclos.earnings, &_views->upgradCenter.earnings}) {
    view->text->SetText(ShortString(Takings(cost)));
    view->unit->SetText(TakingsUnit());
  }
}

void UiController::CountThroughput() {
  // The slower side sets the pace: buses bringing 25 a minute to lanes that admit 20 give 20, and
  // no admissions give 0.
  _nbPersonne = std::min(_park.bus->GetVisitorsPerMinute(), _park.entryQueue->GetAdmissionsPerMinute());
}

Money UiController::PerMinute(const Money& perVisitor) const {
  constexpr int kHundredths = 100;  // of a visitor: six seats every 14 s make 25.71 a minute, not 25
  // Six seats every 14 s are 25.714 a minute, rounded to 2571 hundredths; at 100 a visitor that
  // makes 257100 / 100 = 2571. The multiplication must come first, since 2571 / 100 alone is an
  // integer division and gives 25.
  return perVisitor * std::lround(_nbPersonne * kHundredths) / kHundredths;
}

// Until the first lane opens a minute earns nothing, whatever the animals are worth; a ticket shows what they add.
Money UiController::Takings(const Money& perVisitor) const {
  return _nbPersonne == 0 ? perVisitor : PerMinute(perVisitor);
}

// Has to test the same condition as `Takings`, or the unit would not fit the value beside it.
const char* UiController::TakingsUnit() const { return _nbPersonne == 0 ? "/ticket" : "/min"; }

void UiController::UpdateFillAmountEntries(const EntryLane& lane) {
  const LaneGauge& gauge = _views->hud.fillAmountEntries.at(lane.laneID);
  const float progress = lane.GetWaiterTimeToEnterPercentage();
  // At 0.4 the dial shows, 40 percent full. From 1 on it is hidden and emptied, so it does not
  // reappear full for the next visitor.
  gauge.background->SetEnabled(progress < 1);
  gauge.fill->SetFillAmount(progress < 1 ? progress : 0);
}

// Switches both parts, while `UpdateFillAmountEntries` switches only the background. A fill
// disabled here is not brought back by progress updates.
void UiController::SetEntryFill(bool active, int index) {
  const LaneGauge& gauge = _views->hud.fillAmountEntries.at(index);
  gauge.fill->SetEnabled(active);
  gauge.background->SetEnabled(active);
}

void UiController::SetCelebrationUI(int index, bool pallierChange, int pallierLevel) {
  const CelebrationView& view = _views->celebration;
  const EnclosVisuData& visuals = _views->enclosVisuDatas.at(index);
  _inUI = true;
  view.root->SetActive(true);
  view.image->SetSprite(visuals.AnimalSprite);
  view.text->SetText(visuals.Name);
  view.barImg->SetColor(visuals.ColorText);
  // `pallierLevel` is read only for a level milestone; for a new enclosure it has no effect.
  view.newText->SetText(pallierChange ? UpgradeRows::LevelText(_park.enclos->GetLevelFromIndexPallier(pallierLevel))
                                      : "NEW ENCLOSURE");

  view.pastilleGo->SetActive(false);
  // Stopped before a new one may start. Otherwise the wait of an earlier celebration could end
  // during this one and show a badge that does not belong to it.
  _badgeRoutine.Stop();
  if (pallierChange) _badgeRoutine = ShowCelebrationBadge();
}

Routine UiController::ShowCelebrationBadge() {
  co_await GameSeconds(2);
  _views->celebration.pastilleGo->SetActive(true);
}

void UiController::SetCelebrationPanel(bool active) {
  _views->celebration.root->SetActive(active);
  // The main panel is made transparent, not inactive, so its objects keep their active state
  // during the celebration.
  _views->hud.mainPanel->SetAlpha(active ? 0 : 1);
}

bool UiController::IsCelebrating() const { return _views->celebration.root->IsActiveSelf(); }

bool UiController::IsCelebrationOnScreen() const {
  // The afterglow counts as well, so this can still be true after `IsCelebrating` has turned
  // false.
  return IsCelebrating() || _views->celebration.afterglow->IsActiveInHierarchy();
}

}  // namespace Vantoly
