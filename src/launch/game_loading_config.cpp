/*
 * Checks that the configured view names belong to registered templates, so these must be
 * registered before validation.
 */
#include "launch/game_loading_config.h"

#include "engine/scene/templates.h"

namespace Tarnic::Loading {

void GameLoadingConfig::Validate() const {
  const auto exists = [](const std::string& name) { return Templates().Find(name) != nullptr; };
  RequireField(exists(_tarnicSplashScreenTemplate), "_tarnicSplashScreenTemplate", "must name a template");
  // With the splash as the only loading screen, this name may stay empty.
  RequireField(_noCustomLoadingScreen || exists(_loadingScreenViewTemplate), "_loadingScreenViewTemplate",
               "must name a template");
}

}  // namespace Tarnic::Loading
