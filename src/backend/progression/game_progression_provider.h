#pragma once

#include <memory>
#include <string>

#include "backend/progression/game_progression.h"
#include "framework/settings/settings_asset.h"

namespace Tarnic::Progression {

/// Supplies a game's progression modules.
class AGameProgressionProvider {
 public:
  virtual ~AGameProgressionProvider() = default;
  /// New ones, at every start of the service.
  [[nodiscard]] virtual GameProgression::Modules GetGameProgressions() const = 0;

  /// Lets the settings name the provider.
  static void Register(std::string name, std::unique_ptr<AGameProgressionProvider> provider);
  /// Throws `std::out_of_range` when none is registered under that name.
  [[nodiscard]] static const AGameProgressionProvider& Named(const std::string& name);
};

/// Which modules the progression has.
struct GameProgressionServiceSettings final : SettingsAsset {
  SETTINGS_ASSET(GameProgressionServiceSettings, "TarnicServices/Data", "GameProgressionServiceSettings")

  /// A registered provider's name; empty for no modules.
  std::string progressionProvider;

  JSON_FIELDS(progressionProvider)
};

}  // namespace Tarnic::Progression
