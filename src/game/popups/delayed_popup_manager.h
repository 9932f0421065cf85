#pragma once

#include <vector>

#include "game/popups/base_popup_manager.h"

namespace Vantoly {

/// A popup that keeps coming back: first after `initialDelay`, then `delay` after each time it was hidden. It makes
/// way for whatever claims the screen: one that falls due meanwhile waits, and one that is up is not kept up.
class DelayedPopupManager : public BasePopupManager {
 public:
  /// Starts a schedule. Schedules are never cancelled, so each call adds one.
  virtual void Init();
  virtual void ShowInDefaultDelay() { ShowIn(delay); }
  virtual void ShowIn(float seconds);
  /// Shows the popup once the screen allows, and schedules the next show once it is hidden.
  virtual void Show();
  virtual void Reset() { HidePopup(); }

  /// Does nothing unless it is the offers' turn on the screen.
  void ShowOrRefreshPopup() override;

  /// In game seconds. Without a positive `initialDelay` the first show waits `delay` too.
  float delay = 0;
  float initialDelay = -1;

 private:
  Routine ShowInTurn();
};

/// Starts and resets a set of delayed popups together.
class RewardPopupManager final : public Component {
 public:
  /// Names kept for the event bus; nothing raises them.
  static constexpr const char* kShownNotification = "RewardPopupShownNotification";
  static constexpr const char* kHiddenNotification = "RewardPopupHiddenNotification";

  void Init() const;
  void Reset() const;

  std::vector<Ref<DelayedPopupManager>> popups;
  int lastShown = -1;
};

}  // namespace Vantoly
