#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/remote_settings/segmentation/segmentation_file.h"
#include "editor/style/tool_kit.h"

namespace Tarnic::RemoteSettings {

/// The screen on which staff force a baseline or an A/B group on their own device, and restart the game with it.
class RemoteSettingsSelector final : public Component {
 public:
  static constexpr std::string_view kTemplate = "SettingsSelector";
  static void Build(SceneObject& root);

  /// Does nothing while there is nothing to choose.
  void Submit();
  void StopForcing();
  void Close() { Object().Destroy(); }

 private:
  void OnCreate() override;
  /// False, with a hint that says why, when there is no usable file.
  [[nodiscard]] bool ReadStoredFile();
  void ShowForcingState();
  void FillOptions();
  void FillGroups();
  void ShowHint(const std::string& text, Color color);
  void Restart();
  [[nodiscard]] bool IsShowingAbTests() const { return _mainDropdown->Value() != 0; }

  Ref<SceneObject> _loadingIndicator;
  Ref<Label> _hint;
  /// Baselines or A/B tests; which of them; and which group of that test.
  Ref<Dropdown> _mainDropdown;
  Ref<Dropdown> _settingsDropdown;
  Ref<Dropdown> _groupDropdown;
  Ref<Button> _stopForcingButton;

  std::vector<Baseline> _baselines;
  std::vector<AbTest> _abTests;
};

}  // namespace Tarnic::RemoteSettings
