// The list of enclosures and the panel of one.
#include <fmt/format.h>

#include "game/economy/currency_controller.h"
#include "game/economy/idle_features_levels_prices_scriptable.h"
#include "game/enclosures/enclos_controller.h"
#include "game/hud/ui_controller.h"
#include "game/hud/upgrade_rows.h"
#include "game/park/ascend_controller.h"
#include "game/park/park_size.h"
#include "game/tutorial/onboarding_manager.h"
#include "presentation/haptics/haptic_feedback_handler.h"

namespace Vantoly {
namespace {

// Tiers 1 and 3 add animals; the other five grow the habitat.
constexpr int kAnimalTiers = 2;
// Together with the animal tiers this makes seven, which ShowMilestones splits over two bars.
// AddsAnimals has to agree with both counts.
constexpr int kHabitatTiers = 5;

bool AddsAnimals(int tier) { return tier == 1 || tier == 3; }

// The casts keep the division from rounding down to zero: 1 of 2 fills half the bar. The total
// must not be zero.
void ShowCount(const MilestoneView& milestone, int count, int total) {
  milestone.pallierImgToFill->SetFillAmount(static_cast<float>(count) / static_cast<float>(total));
  milestone.textColorEnclos->SetText(fmt::format("{} / {}", count, total));
}

// Splits one tier number into the two kinds of reward. Tiers 0 to 4 give 0, 1, 1, 2, 2 animals,
// and what is left of the tier counts for the habitat: tier 4 shows 2 / 2 and 2 / 5, tier 7 shows
// 2 / 2 and 5 / 5. The first milestone is the purchase itself, which no tier counts.
void ShowMilestones(const EnclosureView& view, bool isBought, int tier) {
  const int animals = std::min((tier + 1) / 2, kAnimalTiers);
  ShowCount(view.milestones[0], isBought ? 1 : 0, 1);
  ShowCount(view.milestones[1], animals, kAnimalTiers);
  ShowCount(view.milestones[2], std::min(tier - animals, kHabitatTiers), kHabitatTiers);
}

void ShowVisuals(const UpgradePanel& row, const EnclosVisuData& visuals) {
  row.TextName->SetText(visuals.Name);
  row.TextDescription->SetText(visuals.Description);
  row.UnlockImg->SetSprite(visuals.AnimalSprite);
  row.LockImg->SetSprite(visuals.AnimalSpriteLock);
}

// Sets what depends on the enclosure alone and not on its level. SetPallier reads the bonus
// animal's sprite back from the view, so this must run before it.
void Dress(const EnclosureView& view, const EnclosVisuData& visuals) {
  ShowVisuals(view.row, visuals);
  view.pallierAnimalBonusImg->SetSprite(visuals.AnimalBonusPallier);
  view.backgroundEnclosImg->SetSprite(visuals.BackgroundImg);
  view.backgroundFondEnclosImg->SetColor(visuals.ColorBackground);
  view.backgroundGradientEnclosImg->SetColor(visuals.ColorBackgroundGradient);
  for (const Ref<UiImage>& bar : view.separationBarImgs) bar->SetColor(visuals.ColorText);
  for (const MilestoneView& milestone : view.milestones) {
    milestone.textColorEnclos->SetColor(visuals.ColorText);
    milestone.pallierImgToFill->SetColor(visuals.ColorText);
    milestone.fillBgImg->SetColor(visuals.ColorText.WithAlpha(0.35f));
  }
}

}  // namespace

void UiController::FillEnclosureList() {
  const EnclosureListView& list = _views->upgradCenter;
  for (int i = 0; i < std::ssize(list.rows); ++i) {
    ShowVisuals(list.rows[i], _views->enclosVisuDatas[i]);
    // Rows from the count that the present ascend allows onwards show the object that asks for a
    // further park.
    list.needParkObjects[i]->SetActive(i >= _park.ascend->GetNbEnclosByAscend());
  }
}

void UiController::OpenCenterInterface() {
  HapticFeedbackHandler::Trigger(HapticFeedbackType::ImpactMedium);
  const EnclosureListView& list = _views->upgradCenter;
  ShowPanel(*list.root);
  _views->hud.earningsSlotBar->SetActive(false);

  // Needs the list to be active already: both this refresh and UpdateEnclos look at which root is
  // active to decide what to write to.
  RefreshEnclosureButtons(_park.currency->GetCurrentMoney());
  for (int i = 0; i < std::ssize(list.rows); ++i) {
    UpdateEnclos(_park.enclos->GetIdleFeatureByIndex(i), i);
    UpgradeRows::StopFx(list.rows[i]);
  }
  list.earnings.moneyFx->SetActive(false);
}

// Fills the whole panel for one enclosure; the arrows come through here too. An index without
// visuals leaves the open panel and the current enclosure as they were.
void UiController::OpenEnclosInterface(int index) {
  HapticFeedbackHandler::Trigger(HapticFeedbackType::ImpactMedium);
  AdvanceTutorial();
  if (!HasVisuals(index)) return;

  const EnclosureView& view = _views->upgradEnclos;
  // Must precede the refreshes below, since the button, the level and the milestones are all read
  // from the controller's current enclosure.
  _park.enclos->SetCurrentEnclos(index);
  ShowPanel(*view.root);
  _views->hud.earningsSlotBar->SetActive(false);

  view.rareSquare->SetActive(IsRareEnclos(index));
  Dress(view, _views->enclosVisuDatas[index]);
  RefreshEnclosureButtons(_park.currency->GetCurrentMoney());
  // Writes to the list's row instead of the panel's if the list is still active, so the list has
  // to be hidden by now. For a locked animal it also replaces the name that Dress has just set.
  UpdateEnclos(_park.enclos->GetCurrentEnclos(), index);
  SetPallier();

  for (const MilestoneView& milestone : view.milestones) milestone.pallierFX->SetActive(false);
  view.earnings.moneyFx->SetActive(false);
  UpgradeRows::StopFx(view.row);
}

void UiController::SetNextEnclos() { OpenEnclosInterface(_park.enclos->GetNextEnclos()); }

void UiController::SetPreviousEnclos() { OpenEnclosInterface(_park.enclos->GetPreviousEnclos()); }

void UiController::SetCurrentEnclos(int index) {
  if (HasVisuals(index)) _park.enclos->SetCurrentEnclos(index);
}

void UiController::SetUpgradEnclosFalse() {
  _views->upgradEnclos.root->SetActive(false);
  _views->upgradCenter.root->SetActive(false);
}

// Guards the indexing of the visuals, and logs when it refuses.
bool UiController::HasVisuals(int index) const {
  if (index >= 0 && index < std::ssize(_views->enclosVisuDatas)) return true;
  Log::Info("Rempli tes enclos andouilles!");
  return false;
}

// The enclosure must lie within the present zoo, and be either bought or the next in line. With a
// next index of 3, enclosures 0 to 3 pass and 4 does not, whatever the money. The feature is
// looked up only after both index checks.
bool UiController::CanBuyEnclosure(int index, const Money& money) const {
  return index < _park.enclos->GetZooNbEnclos() && index <= _park.enclos->GetNextEnclosIndex() &&
         _park.enclos->GetIdleFeatureByIndex(index).CanAffordNextLevel(money);
}

// Skips a panel that is not active, so its buttons keep their old state until it opens. That is
// why the opening methods call this themselves after ShowPanel.
void UiController::RefreshEnclosureButtons(const Money& money) {
  if (_views->upgradEnclos.root->IsActiveSelf()) {
    const int index = _park.enclos->GetCurrentEnclosIndex(_park.enclos->GetCurrentEnclos());
    UpgradeRows::SetAffordable(_views->upgradEnclos.row, CanBuyEnclosure(index, money));
  }
  if (const EnclosureListView& list = _views->upgradCenter; list.root->IsActiveSelf()) {
    for (int i = 0; i < std::ssize(list.rows); ++i) UpgradeRows::SetAffordable(list.rows[i], CanBuyEnclosure(i, money));
  }
}

// Writes to the list's row while the list is open and otherwise to the panel's single row, which
// is taken to show this very index. An index out of range throws from `at`.
void UiController::UpdateEnclos(const IdleFeature& feature, int index) {
  if (IsCelebrating()) return;  // the panels keep the animal's secret until the gift box opens, and go before then
  const bool isInList = _views->upgradCenter.root->IsActiveSelf();
  const UpgradePanel& row = isInList ? _views->upgradCenter.rows.at(index) : _views->upgradEnclos.row;
  UpgradeRows::ShowLock(row, feature);
  row.TextName->SetText(feature.IsLocked() ? "???" : _views->enclosVisuDatas.at(index).Name);
  if (feature.IsLocked()) return;

  // What one visitor pays for this enclosure, with the ascend multiplier applied. An increase of 5
  // under a multiplier of 2 gives 10, which Takings then turns into the amount to show.
  const Money share =
      feature.GetCurrentLevelData<Money>("ticketPriceIncrease") * _park.ascend->GetTrueCurrentMultiplier();
  row.TextCurrentBonus->SetText(ShortString(Takings(share)) + TakingsUnit());
  // Rows of the list show only lock, name and bonus; the level bar belongs to the panel.
  if (isInList) return;

  const int level = feature.CurrentLevelIndex();
  // The bar covers the stretch between the two tier bounds for this level, not the whole way from
  // zero.
  UpgradeRows::ShowLevel(row, feature, _park.enclos->GetMinPallier(level), _park.enclos->GetLevelPallier(level));
}

// Refreshes the milestones and the preview of the next tier's reward. It does nothing while the
// panel is closed or a celebration runs, so it has to be called again afterwards.
void UiController::SetPallier() {
  const EnclosureView& view = _views->upgradEnclos;
  if (!view.root->IsActiveSelf() || IsCelebrating()) return;

  const IdleFeature& feature = _park.enclos->GetCurrentEnclos();
  const int tier = _park.enclos->GetCurrentEnclosPallier();
  ShowMilestones(view, !feature.IsLocked(), tier);
  view.pallierAnimalBonusImg->SetColor(feature.IsLocked() ? Color::Black().WithAlpha(0.6f) : Color::White());

  const std::vector<int>& bonuses = IdleFeaturesLevelsPricesScriptable::Instance().bonusPallier;
  // The bonuses count from zero, so `bonuses[tier]` belongs to tier + 1. At tier 2 the text takes
  // entry 2 and the picture is the animal, because tier 3 adds one; at tier 3 it is the habitat
  // sprite. Past the last entry the text is emptied and the picture stays as it was.
  if (tier >= std::ssize(bonuses)) return view.textNextBonusPallier->SetText("");
  view.textNextBonusPallier->SetText(fmt::format("+{}%", bonuses[tier]));
  view.nextPallierImg->SetSprite(AddsAnimals(tier + 1) ? view.pallierAnimalBonusImg->GetSprite()
                                                       : view.nextPallierSprite);
}

// The enclosure panel goes first; in its absence the effect plays on the list's row, where the
// index matters.
void UiController::UpdateFxEnclos(int index) {
  const bool isOnPanel = _views->upgradEnclos.root->IsActiveSelf();
  UpgradeRows::PlayFx(isOnPanel ? _views->upgradEnclos.row : _views->upgradCenter.rows.at(index));
  UpgradeRows::RestartFx((isOnPanel ? _views->upgradEnclos.earnings : _views->upgradCenter.earnings).moneyFx);
}

void UiController::SetPallierFx(int tier) {
  if (!_views->upgradEnclos.root->IsActiveSelf()) return;
  // Follows the order of ShowMilestones: tier 0 is the purchase, tiers 1 and 3 light the animals,
  // and the others the habitat.
  const int milestone = tier == 0 ? 0 : AddsAnimals(tier) ? 1 : 2;
  UpgradeRows::RestartFx(_views->upgradEnclos.milestones[milestone].pallierFX);
}

}  // namespace Vantoly
