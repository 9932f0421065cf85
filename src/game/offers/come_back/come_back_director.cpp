/*
 * Starts the catch-up anew whenever focus returns, and cancels one under way when focus changes.
 * Each step waits for the one before, so the booster and the earnings are worked out after the
 * clock has answered.
 */
#include "game/offers/come_back/come_back_director.h"

#include "game/economy/online_clock.h"
#include "game/offers/boosts/x2_money_popup_manager.h"
#include "game/offers/come_back/daily_reward_manager.h"
#include "game/offers/come_back/welcome_back_manager.h"
#include "game/park/game_controller.h"

namespace Vantoly {

// Needs no connection yet, as the manager waits for the clock itself.
void ComeBackDirector::OnStart() { GameController::Instance()->DailyRewardManager().Init(); }

void ComeBackDirector::OnApplicationFocus(bool hasFocus) {
  CancelTasks();
  if (hasFocus) CatchUp().Forget();
}

Task<> ComeBackDirector::CatchUp() {
  const bool isConnected = co_await OnlineClock::Instance()->Init();
  const Ref<GameController> game = GameController::Instance();
  // Runs even without a connection, using whatever time the clock holds; the steps below need a
  // connected clock.
  game->X2MoneyPopupManager().LoadData();
  if (!isConnected) co_return;

  // Half-way through an ascend there is no park to compute the earnings of.
  while (game->IsAscending()) co_await NextFrame();
  game->WelcomeBackManager().ResetWb();
  game->WelcomeBackManager().CalculateEarnings();
  game->DailyRewardManager().Init();
}

}  // namespace Vantoly
