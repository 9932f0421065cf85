#include "ads/device_tier.h"

#include "engine/data/numbers.h"
#include "engine/data/text.h"
#include "framework/prelude.h"

namespace Tarnic::Ads {
namespace {

constexpr int kMinimumMegabytes = 1500;
constexpr int kComfortableMegabytes = 2000;
constexpr int kMinimumApiLevel = 24;
/// From this level on, the system copes with little memory.
constexpr int kFrugalApiLevel = 30;

/// From a description such as "Android OS 10 / API-29".
std::optional<int> ApiLevelOf(std::string_view operatingSystem) {
  const std::vector<std::string> parts = Text::Split(operatingSystem, '-');
  return parts.size() > 1 ? ParseNumber<int>(parts[1]) : kFrugalApiLevel;
}

}  // namespace

bool CheckIfAdsShouldBeDisabled(const DeviceFacts& device) {
  if (device.memoryMegabytes < kMinimumMegabytes) return true;
  if (!Text::ContainsIgnoreCase(device.operatingSystem, "android")) return false;

  const std::optional<int> level = ApiLevelOf(device.operatingSystem);
  if (!level) return false;
  return *level < (device.memoryMegabytes < kComfortableMegabytes ? kFrugalApiLevel : kMinimumApiLevel);
}

}  // namespace Tarnic::Ads
