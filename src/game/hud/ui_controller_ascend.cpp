// The ascend overview, and the moments at which the ascend tutorial opens.
#include <fmt/format.h>

#include "ads/rating/rating_pop_up_service.h"
#include "game/economy/currency_controller.h"
#include "game/enclosures/enclos_controller.h"
#include "game/hud/ui_controller.h"
#include "game/hud/upgrade_rows.h"
#include "game/park/ascend_controller.h"
#include "game/park/park_size.h"
#include "game/tutorial/onboarding_manager.h"
#include "presentation/haptics/haptic_feedback_handler.h"

namespace Vantoly {

// Each row's position is its ascend number, so the rows must be laid out in ascend order. The
// multiplier is shown as a percentage: 2 reads "x200%".
void UiController::FillAscendRows() {
  for (int i = 0; const UpgradePanel& row : _views->ascend.rows) {
    row.TextNextPrice->SetText(ShortString(_park.ascend->GetCostByAscend(i)));
    row.TextCurrentBonus->SetText(fmt::format("x{}%", _park.ascend->GetMultiplierByAscend(i) * 100));
    ++i;
  }
}

void UiController::OpenAscendInterface() {
  HapticFeedbackHandler::Trigger(HapticFeedbackType::ImpactMedium);
  ShowPanel(*_views->ascend.root);
  // CheckAscend leaves the rows alone while the panel's root is inactive, so it has to come after
  // ShowPanel.
  CheckAscend(_park.currency->GetCurrentMoney());

  // Takes the larger of the two counts, so an animal known from an earlier ascend stays revealed
  // while the present park has fewer. With a next index of 4 and 6 discovered, the first six
  // images show the animal and the rest its locked sprite.
  const int known = std::max(_park.enclos->GetNextEnclosIndex(), _park.ascend->GetNbEnclosDiscoveredByAscend());
  for (int i = 0; const Ref<UiImage>& image : _views->ascend.animalImgs) {
    const EnclosVisuData& visuals = _views->enclosVisuDatas[i];
    image->SetSprite(i++ < known ? visuals.AnimalSprite : visuals.AnimalSpriteLock);
  }
  _onboardingManager->OpenAscendInterface();
}

void UiController::CloseAscendInterface() { _views->ascend.root->SetActive(false); }

void UiController::NextAscend() { UpgradeRows::RestartFx(_views->transitionFlying); }

void UiController::SetTutoAscend() {
  _tutoAscend = true;
  _tutoWaitForAscend = true;
}

// Looks once a second and goes on only when a look finds no UI open, so at least a second passes.
// It merely arms the tutorial; CheckAscend opens it once the money suffices.
Routine UiController::AwaitAscendAfterResume() {
  do {
    co_await GameSeconds(1);
  } while (_inUI);
  if (_park.ascend->GetCurrentAscend() == 0 && HasFilledTheFirstPark()) _tutoWaitForAscend = true;
}

// Updates the HUD's notification even while the panel is closed, then the rows if it is open. The
// waiting flag is cleared before the tutorial opens, so one arming opens it once.
void UiController::CheckAscend(const Money& money) {
  const bool canAscend = _park.ascend->CanBuy(money);
  _views->hud.notifCanAscend->SetActive(canAscend);
  // The rating prompt's dialog holds no UI mode, and she waits for its answer as for a popup's.
  const bool isScreenFree = !_inUI && !RatingPopUpService::IsRatePopUpShown();
  if (canAscend && _tutoWaitForAscend && isScreenFree && HasFilledTheFirstPark()) {
    _tutoWaitForAscend = false;
    _onboardingManager->OpenTutoCanBuyAscen();
  }

  if (!_views->ascend.root->IsActiveSelf()) return;
  const int current = _park.ascend->GetCurrentAscend();
  for (int i = 0; const UpgradePanel& row : _views->ascend.rows) {
    // With a current ascend of 1, rows 0 and 1 show as done, row 2 can be bought if the money
    // suffices, and later rows show their upgrade part with the button disabled.
    row.MaxPanel->SetActive(i <= current);
    row.UpgradePartPanel->SetActive(i > current);
    UpgradeRows::SetAffordable(row, canAscend && i == current + 1);
    ++i;
  }
}

bool UiController::HasFilledTheFirstPark() const { return _park.enclos->GetNextEnclosIndex() >= EnclosCountAt(0); }

}  // namespace Vantoly
