#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tarnic::RemoteSettings {

inline constexpr std::string_view kLogEmitter = "RemoteSettingsService";

/// Short texts that tell, in order, how the steps of a refresh went. Analytics reports them.
using Issues = std::vector<std::string>;

}  // namespace Tarnic::RemoteSettings
