/*
 * Shows the current setting on a toggle whenever it is enabled, and passes the player's changes on
 * to the sound manager.
 */
#include "game/sound/toggle_manager.h"

#include "engine/ui/widgets/toggle.h"
#include "game/sound/sound_manager.h"

namespace Vantoly {

void ToggleManager::OnCreate() { Object().Get<Toggle>()->valueChanged.Add(this, &ToggleManager::OnToggled); }

// Silent, so that showing the setting is not taken for a change and answered with a click.
void ToggleManager::OnEnable() { Object().Get<Toggle>()->SetOnSilently(IsSettingOn()); }

bool ToggleManager::IsSettingOn() const {
  if (_setting == Setting::Haptic) return HapticSettingsManager::IsOn();
  const Ref<SoundManager> sound = SoundManager::Instance();
  return _setting == Setting::Music ? sound->MusicOn() : sound->FxOn();
}

void ToggleManager::OnToggled(bool on) {
  // Haptics stay off, so the toggle is put straight back.
  if (_setting == Setting::Haptic) return Object().Get<Toggle>()->SetOnSilently(HapticSettingsManager::IsOn());

  const Ref<SoundManager> sound = SoundManager::Instance();
  _setting == Setting::Music ? sound->setMusic(on) : sound->setFX(on);
  on ? sound->PlayClick() : sound->PlayClickClose();
}

}  // namespace Vantoly
