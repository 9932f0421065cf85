#pragma once

#include <memory>
#include <string_view>

#include "backend/progression/game_progression.h"
#include "framework/services/service.h"

namespace Tarnic::Progression {

inline constexpr std::string_view kVersion = "1.0.8-preview-generators-connected.1";

/// Loads the game's progression modules at the start, and saves the changed ones every second and all of them when the
/// focus is lost.
class GameProgressionService final : public Service, public IServiceWithDependencies {
 public:
  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override;
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;

  /// The module, which lasts until the service's next start. Throws when the provider supplied none of that type.
  template <class T>
  [[nodiscard]] T& GetProgression() const {
    return Progressions().Get<T>();
  }
  /// Throws before the first successful start.
  [[nodiscard]] GameProgression& Progressions() const;

 private:
  Task<> TimerSave();
  void OnFocusChanged(bool hasFocus);

  std::unique_ptr<GameProgression> _progression;
};

}  // namespace Tarnic::Progression
