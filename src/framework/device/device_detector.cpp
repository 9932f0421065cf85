/*
 * Sorts screens into phones and tablets by their diagonal in inches, and keeps the running
 * device's result in a slot.
 */
#include "framework/device/device_detector.h"

#include "engine/platform/platform.h"
#include "framework/prelude.h"

namespace Tarnic::Utils::DeviceDetector {
namespace {

constexpr float kLargestPhoneInches = 6.5f;

// `screen` must stay declared before `type`, whose initializer reads it.
struct ActiveDevice {
  ScreenFacts screen = GetPlatform().Screen();
  DEVICE_TYPE type = Measure(screen.size.x, screen.size.y, screen.Dpi());
};

}  // namespace

DEVICE_TYPE Measure(int widthPixels, int heightPixels, float dpi) {
  // 1080 by 1920 pixels at 400 dpi give about 5.5 inches, a phone.
  const float diagonalInches = glm::length(Vec2(widthPixels, heightPixels) / dpi);
  return diagonalInches > kLargestPhoneInches ? DEVICE_TYPE::TABLET : DEVICE_TYPE::PHONE;
}

DEVICE_TYPE GetDeviceType() { return Slot<ActiveDevice>().type; }

}  // namespace Tarnic::Utils::DeviceDetector
