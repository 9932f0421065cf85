#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Vantoly {

/// The haptics setting, which is always off and cannot be changed.
namespace HapticSettingsManager {

constexpr const char* key = "HapticEnabledKey";

[[nodiscard]] constexpr bool IsOn() { return false; }
constexpr void SetOn(bool /*on*/) {}

}  // namespace HapticSettingsManager

/// Ties the toggle on its object to one of the player's settings.
class ToggleManager final : public Component {
 public:
  enum class Setting { Music, Fx, Haptic };

  explicit ToggleManager(Setting setting) : _setting(setting) {}

 private:
  void OnCreate() override;
  void OnEnable() override;

  [[nodiscard]] bool IsSettingOn() const;
  void OnToggled(bool on);

  Setting _setting;
};

}  // namespace Vantoly
