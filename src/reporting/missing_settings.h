#pragma once

#include <string>

#include "framework/services/service.h"

namespace Tarnic {

/// What a service answers when it cannot start for want of that settings file.
[[nodiscard]] inline ServiceInitializationResponse MissingSettings(const std::string& file) {
  return {ServiceStatus::FAILURE, "The settings asset " + file + " is missing."};
}

}  // namespace Tarnic
