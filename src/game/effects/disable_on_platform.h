#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Vantoly {

/// Hides its object on one platform.
class DisableOnPlatform final : public Component {
 public:
  /// As `DeviceFacts::platformName` gives it.
  std::string PlatformToDisable = "Android";

 private:
  void OnStart() override;
};

}  // namespace Vantoly
