/*
 * Builds the settings dialog with its two switches, the privacy button and the version text. The
 * gear calls `ShowSettingsPanel(true)`, which activates the holder and triggers "Show"; the cross
 * and the backdrop share one handler that triggers "Hide". The animator sits on the holder and
 * turns the dialog's root on and off beneath it.
 */
#include "engine/core/runtime.h"
#include "game/analytics/open_menu_manager.h"
#include "game/hud/screens/screens.h"
#include "game/hud/screens/ui_effects.h"
#include "game/park/game_controller.h"
#include "game/sound/sound_manager.h"
#include "game/sound/toggle_manager.h"

namespace Vantoly {

using namespace Theme;

namespace {

// `name` is both the visible text and the base of the object names: "Music" gives a card "Music"
// and a switch "MusicSwitch". Changing the wording renames the objects too.
void AddSetting(const Node& parent, const std::string& name, const std::string& icon, ToggleManager::Setting setting) {
  const auto card = AddCard(parent, name).Row(kGap + 2, {14, 18, 10, 13});
  AddIcon(AddBox(card, "Icon", FlatBox(ShadesOf(Tone::Blue).light, 16)).Size(60, 60), icon, 44).Pin(kCenter);
  AddText(card, "Name", name, 26).Flex().AlignLeft();
  AddSwitch(card, name + "Switch").Add<ToggleManager>(setting);
}

}  // namespace

void BuildSettingsPanel(const Node& parent, const ScreenContext& context) {
  const auto holder = AddLayer(parent, "SettingsPanel").Hidden();
  const Dialog dialog = AddDialog(holder, "Settings", "Settings", Tone::Blue);
  // Added to the root, since the "Hiding" state switches that off. The holder stays active after
  // closing until `HidePanels` deactivates it.
  dialog.root.Add<OpenMenuManager>("Settings");
  const auto close = [&ui = context.ui] {
    StaticSoundManagerWrapper::PlayClickClose();
    ui.ShowSettingsPanel(false);
  };
  AddCloseButton(dialog.panel, "CloseSettings").OnClick(&context.ui, close);
  dialog.backdrop.Object().SetName("SettingsBackdrop");
  MakeButton(dialog.backdrop).OnClick(&context.ui, close);

  const auto settings = AddColumn(dialog.panel, "SettingRows");
  AddSetting(settings, "Music", "music", ToggleManager::Setting::Music);
  AddSetting(settings, "Sounds", "sound", ToggleManager::Setting::Fx);
  AddButton(settings, "OpenPrivacy", "Privacy choices", Tone::Blue, "lock")
      .OnClick(&context.ui, &StaticSoundManagerWrapper::PlayClick)
      .OnClick(&context.ui, &GameController::ForceShowGDPRPopup);

  AddPicture(dialog.panel, "Logo", FindSprite("icons/logo.svg")).Size(220, 130);
  AddCaption(dialog.panel, "Version", "Version " + Runtime::Current().Config().version);
  context.views.settingsPanelAnimator = AddDialogAnimator(holder, dialog);
}

}  // namespace Vantoly
