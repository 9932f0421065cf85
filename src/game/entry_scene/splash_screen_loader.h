#pragma once

#include <functional>
#include <vector>

#include "engine/ui/visuals/label.h"
#include "engine/ui/widgets/slider.h"
#include "framework/prelude.h"

namespace Vantoly {

/// Fills the entry scene's bar while it waits for the services and the online clock, then loads the park.
class SplashScreenLoader final : public Component {
 public:
  void InitAdsManager();
  void PostGDPR();
  Task<> InitClock();
  void MoveToGame();
  void UpdatePercentage(float progress);

  Ref<Label> loadingText;
  /// Hidden, unless the park cannot be loaded.
  Ref<Label> errorText;
  Ref<Slider> loadingBarSlider;
  /// A badge and a padlock for each ascend level.
  std::vector<Ref<SceneObject>> Checks;
  std::vector<Ref<SceneObject>> Cadenas;

 private:
  void OnStart() override;

  void ShowReachedParks() const;
  void FillTo(float target, float seconds, std::function<void()> then);
  Task<> LoadPark();

  float _percentage = 0;
};

}  // namespace Vantoly
