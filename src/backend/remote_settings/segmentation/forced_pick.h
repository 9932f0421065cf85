#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The baseline or A/B group that staff have forced on this device. It is kept in the preferences, outside the local
/// store's registry, until it is cleared.
namespace Tarnic::RemoteSettings::ForcedPick {

struct AbGroupIds {
  std::string abTestId;
  std::string abGroupId;
};

// Each replaces whatever was forced before.
void ForceBaseline(std::string_view baselineId);
void ForceAbGroup(std::string_view abTestId, std::string_view abGroupId);
void Clear();

[[nodiscard]] std::optional<std::string> BaselineId();
/// Only when both ids are stored.
[[nodiscard]] std::optional<AbGroupIds> AbGroup();
/// Whether any of the three ids holds a text.
[[nodiscard]] bool IsAnyForced();

}  // namespace Tarnic::RemoteSettings::ForcedPick
