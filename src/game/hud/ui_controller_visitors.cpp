// The two panels that bring more visitors in: buses and lanes.
#include <fmt/format.h>

#include "game/buses/bus_controller.h"
#include "game/economy/currency_controller.h"
#include "game/entry/entry_queue_controller.h"
#include "game/hud/ui_controller.h"
#include "game/hud/upgrade_rows.h"
#include "game/tutorial/onboarding_manager.h"

namespace Vantoly {
namespace {

/// Makes the list as high as the rows that it shows. A row that a purchase shows while the panel is open goes below
/// them, out of sight until the list is scrolled or opened again, rather than make the sheet grow and move every button
/// that the player sees.
void FitToRows(ScrollView& list) {
  UiRect& rows = *list.Content();
  rows.RebuildLayout();
  list.GetRect().EditHints().height = rows.Size().y;
  list.ScrollToTop();
}

}  // namespace

void UiController::OpenBusInterface() { OpenUpgradeList(_views->upgradBus, &UiController::UpdateBus); }

void UiController::OpenEntryInterface() { OpenUpgradeList(_views->upgradEntry, &UiController::UpdateEntry); }

void UiController::OpenUpgradeList(const UpgradeListView& list, void (UiController::*updateRow)(int)) {
  AdvanceTutorial();
  ShowPanel(*list.root);
  if (list.rowList) FitToRows(*list.rowList);
  RefreshBusAndLaneButtons(_park.currency->GetCurrentMoney());
  for (int i = 0; i < std::ssize(list.rows); ++i) {
    (this->*updateRow)(i);
    UpgradeRows::StopFx(list.rows[i]);
  }
}

void UiController::RefreshBusAndLaneButtons(const Money& money) {
  if (const UpgradeListView& bus = _views->upgradBus; bus.root->IsActiveSelf()) {
    for (int i = 0; i < std::ssize(bus.rows); ++i) {
      UpgradeRows::SetAffordable(bus.rows[i], _park.bus->CanUpgrade(money, i));
    }
  }
  if (const UpgradeListView& lanes = _views->upgradEntry; lanes.root->IsActiveSelf()) {
    for (int i = 0; i < std::ssize(lanes.rows); ++i) {
      UpgradeRows::SetAffordable(lanes.rows[i], _park.entryQueue->GetUpgrade(money, i));
    }
  }
}

void UiController::UpdateBus(int featureIndex) {
  const UpgradePanel& row = _views->upgradBus.rows.at(featureIndex);
  UpgradeRows::ShowLevel(row, _park.bus->GetBusFeatureByIndex(featureIndex), 0,
                         _park.bus->GetLevelCountByIndex(featureIndex));
  row.TextCurrentBonus->SetText(_park.bus->GetStringValue(featureIndex));
  RefreshEarnings();
}

void UiController::UpdateEntry(int index) {
  const UpgradePanel& row = _views->upgradEntry.rows.at(index);
  IdleFeature& feature = _park.entryQueue->GetEntryFeature(index);
  UpgradeRows::ShowLock(row, feature);
  if (!feature.IsLocked()) {
    UpgradeRows::ShowLevel(row, feature, 0, _park.entryQueue->GetLevelCount());
    const float perMinute = EntryQueueController::GetAdmissionsPerMinuteOnFeature(feature);
    row.TextCurrentBonus->SetText(fmt::format("{:.1f}/min", perMinute));
  }
  RefreshEarnings();
}

void UiController::RefreshEarnings() {
  CountThroughput();
  TicketCostChange(_park.currency->GetCurrentTicketCost());
}

void UiController::UpdateFxBus(int index) { UpgradeRows::PlayFx(_views->upgradBus.rows.at(index)); }

void UiController::UpdateFxLanes(int index) { UpgradeRows::PlayFx(_views->upgradEntry.rows.at(index)); }

void UiController::SetLanePanelActive(bool active, int index) {
  _views->upgradEntry.rows.at(index).PanelObject->SetActive(active);
}

}  // namespace Vantoly
