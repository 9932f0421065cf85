#pragma once

#include "engine/platform/platform.h"

namespace Tarnic::Ads {

/// Whether the device has too little memory, or too old a system, to play ads well.
[[nodiscard]] bool CheckIfAdsShouldBeDisabled(const Engine::DeviceFacts& device);

}  // namespace Tarnic::Ads
