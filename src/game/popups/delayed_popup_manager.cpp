#include "game/popups/delayed_popup_manager.h"

namespace Vantoly {

void DelayedPopupManager::Init() { initialDelay > 0 ? ShowIn(initialDelay) : ShowInDefaultDelay(); }

void DelayedPopupManager::ShowIn(float seconds) {
  CallAfter(this, GameSeconds(seconds), [this] { Show(); });
}

void DelayedPopupManager::Show() {
  ShowPopup();
  ScheduleOnceHidden();
}

Routine DelayedPopupManager::ScheduleOnceHidden() {
  while (IsDisplayed()) co_await NextFrame();
  ShowInDefaultDelay();
}

void RewardPopupManager::Init() const {
  for (const Ref<DelayedPopupManager>& popup : popups) popup->Init();
}

void RewardPopupManager::Reset() const {
  for (const Ref<DelayedPopupManager>& popup : popups) popup->Reset();
}

}  // namespace Vantoly
