#pragma once

#include <string>
#include <string_view>

#include "framework/settings/settings_asset.h"

namespace Tarnic::Loading {

inline constexpr std::string_view kVersion = "4.1.0-preview-play-from-first-scene.1";

/// What the launch shows, and where it leads.
class GameLoadingConfig final : public SettingsAsset {
 public:
  SETTINGS_ASSET(GameLoadingConfig, "TarnicServices/Core", "GameLoading")

  /// The names of templates with a `TarnicSplashScreenView` and an `ALoadingScreenView` at their roots.
  [[nodiscard]] const std::string& TarnicSplashScreenTemplate() const { return _tarnicSplashScreenTemplate; }
  [[nodiscard]] const std::string& LoadingScreenViewTemplate() const { return _loadingScreenViewTemplate; }
  /// Whether the splash is the only loading screen.
  [[nodiscard]] bool NoCustomLoadingScreen() const { return _noCustomLoadingScreen; }
  [[nodiscard]] const std::string& EntrySceneName() const { return _entrySceneName; }
  [[nodiscard]] const std::string& SupportEmailAddress() const { return _supportEmailAddress; }

  JSON_FIELDS(_tarnicSplashScreenTemplate, _loadingScreenViewTemplate, _noCustomLoadingScreen, _entrySceneName,
              _supportEmailAddress)
  void Validate() const;

 private:
  std::string _tarnicSplashScreenTemplate;
  std::string _loadingScreenViewTemplate;
  bool _noCustomLoadingScreen = false;
  std::string _entrySceneName = "2_MainScene";
  std::string _supportEmailAddress;
};

}  // namespace Tarnic::Loading
