#pragma once

#include <string>
#include <vector>

#include "engine/core/task.h"
#include "game/popups/base_popup_manager.h"

namespace Engine {
class Button;
class Label;
class Slider;
}  // namespace Engine

namespace Vantoly {

/// Double money: each rewarded ad adds hours in which tickets cost twice as much. They run on the online clock, so
/// also while the game is closed.
class x2MoneyPopupManager final : public BasePopupManager {
 public:
  /// When the booster ends, in Unix seconds.
  static constexpr const char* x2MoneyTimeKey = "x2MoneyBoosterTimeKey";
  static constexpr const char* x2MoneyTimeLeftWhenClosedAppKey = "x2MoneyTimeLeftWhenClosedApp";

  void Init();
  /// Takes up the stored booster as of the clock's time: at the start and on coming back.
  void LoadData();
  /// Each frame in which the park runs.
  void Updatex2Money();
  void OnFullActionButtonClick() override { TakeOffer().Forget(); }

  /// Starts or lengthens the booster by one ad's worth, and stores it.
  void AddBooster();
  /// The same without storing it.
  void CummulateX2Money();

  /// In seconds; 0 without a booster.
  [[nodiscard]] double GetTimeLeft() const { return _timeLeft; }
  /// Of that many seconds, or of the time left for a negative number.
  [[nodiscard]] std::string GetRemainingTimeString(double seconds = -1) const;
  /// Notes the time left as that at which an absence starts.
  void SaveTimeLeft() const;
  [[nodiscard]] static double GetRemainingX2TimeOnAppQuit();

  Ref<Button> button;
  /// Shown while no booster runs.
  std::vector<Ref<SceneObject>> emptySpaces;
  Ref<Slider> progressBar;
  Ref<Label> popupRemainingText;
  /// On the HUD, shown while a booster runs.
  Ref<Label> remainingText;

 private:
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override { SaveTimeLeft(); }

  Task<> TakeOffer();
  /// Stores when the booster ends, and the time left.
  void SaveData() const;
  /// Brings the ticket cost and the displays in line with it.
  void SetRemainingTime(double seconds);
  /// Shows the time left on the HUD instead of the invitation.
  void EnableRemainingTimeDisplay(bool on) const;

  double _oneVideoDuration = 0;
  double _maxDuration = 0;
  double _timeLeft = 0;
  bool _init = false;
};

}  // namespace Vantoly
