/*
 * Keeps one forced choice in the preferences, either a baseline or a pair of test and group. Both
 * setters clear all the keys before they write, so forcing one kind removes the other. The getters
 * read the preferences afresh at each call.
 */
#include "backend/remote_settings/segmentation/forced_pick.h"

#include <algorithm>
#include <array>

#include "engine/io/preferences.h"

namespace Tarnic::RemoteSettings::ForcedPick {
namespace {

using Engine::Preferences;

constexpr std::string_view kBaselineKey = "RemoteSettingsForcedBaseline";
constexpr std::string_view kAbTestKey = "RemoteSettingsForcedAbTest";
constexpr std::string_view kAbGroupKey = "RemoteSettingsForcedAbGroup";
// Clear and IsAnyForced walk this array, so a key left out of it would outlive a clear.
constexpr std::array kKeys{kBaselineKey, kAbTestKey, kAbGroupKey};

}  // namespace

void ForceBaseline(std::string_view baselineId) {
  Clear();
  Preferences::Instance().SetString(kBaselineKey, baselineId);
}

void ForceAbGroup(std::string_view abTestId, std::string_view abGroupId) {
  Clear();
  Preferences::Instance().SetString(kAbTestKey, abTestId);
  Preferences::Instance().SetString(kAbGroupKey, abGroupId);
}

void Clear() {
  for (const std::string_view key : kKeys) Preferences::Instance().DeleteKey(key);
}

std::optional<std::string> BaselineId() { return Preferences::Instance().FindString(kBaselineKey); }

std::optional<AbGroupIds> AbGroup() {
  const auto abTestId = Preferences::Instance().FindString(kAbTestKey);
  const auto abGroupId = Preferences::Instance().FindString(kAbGroupKey);
  // A lone id gives no group here, although IsAnyForced answers true if it holds a text.
  if (!abTestId || !abGroupId) return std::nullopt;
  return AbGroupIds{*abTestId, *abGroupId};
}

bool IsAnyForced() {
  return std::ranges::any_of(kKeys,
                             [](std::string_view key) { return !Preferences::Instance().GetString(key).empty(); });
}

}  // namespace Tarnic::RemoteSettings::ForcedPick
