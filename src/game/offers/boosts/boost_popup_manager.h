#pragma once

#include <string>

#include "engine/core/task.h"
#include "game/popups/delayed_popup_manager.h"

namespace Engine {
class Label;
class UiImage;
}  // namespace Engine

namespace Vantoly {

/// An offer that keeps coming back, and trades a rewarded ad for a boost.
class BoostPopupManager : public DelayedPopupManager {
 public:
  void OnFullActionButtonClick() override { TakeOffer().Forget(); }

 protected:
  /// The names by which the ads and analytics know it.
  BoostPopupManager(std::string placement, std::string boostName)
      : _placement(std::move(placement)), _boostName(std::move(boostName)) {}

  /// Starts a schedule on the designers' delays, as whole seconds.
  void StartSchedule(float firstDelay, float nextDelay);

 private:
  virtual void GrantBoost() = 0;

  Task<> TakeOffer();

  std::string _placement;
  std::string _boostName;
};

/// The HUD's countdown of a running boost.
struct BoostTimerView {
  Ref<SceneObject> display;
  Ref<Label> timeDisplayText;
  Ref<UiImage> timeDisplayImg;
};

/// The offer of a boost that lasts a while. It is not made while that boost runs.
class TimedBoostPopupManager : public BoostPopupManager {
 public:
  /// For that many seconds; 0 or less means the boost's own duration.
  virtual void EnableBooster(float seconds);

  void ShowPopup() override;
  void ShowOrRefreshPopup() override;
  void ShowFullPopup() override;
  /// Also ends the boost.
  void Reset() override;

  [[nodiscard]] bool IsBoosting() const { return _remainingTime > 0; }
  [[nodiscard]] float GetRemainingTime() const { return _remainingTime; }
  /// As a share of the boost's own duration.
  [[nodiscard]] float GetRemainingTimePercentage() const { return _remainingTime / _duration; }
  [[nodiscard]] std::string GetRemainingTimeString() const;

  BoostTimerView timer;
  Ref<Label> totalDurationText;

 protected:
  /// `duration` is the designers' figure, in seconds.
  TimedBoostPopupManager(std::string placement, std::string boostName, float duration);

 private:
  /// Makes the boost take effect in the park, or undoes that.
  virtual void ApplyBoost(bool isOn) = 0;

  void GrantBoost() override { EnableBooster(-1); }
  void Update() override;

  void EndBoost();
  void RefreshTimer() const;

  float _duration;
  float _remainingTime = -1;
};

}  // namespace Vantoly
