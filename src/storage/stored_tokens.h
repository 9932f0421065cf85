#pragma once

#include <optional>
#include <string>
#include <string_view>

// The tokens that the back-end clients send. Both are read straight from the owner-only data folder, so they are there
// before any service is; an absent token is nothing.

namespace Tarnic::PlayerSession {

/// The preference under which the login service stores the player's token.
constexpr std::string_view kTokenKey = "TarnicAuthToken";

[[nodiscard]] std::optional<std::string> GetToken();

}  // namespace Tarnic::PlayerSession

namespace Tarnic::TarnicAdminSession {

/// The key file in which a staff tool leaves the member's token.
constexpr std::string_view kTokenKey = "TarnicAdmin.MemberToken";

[[nodiscard]] std::optional<std::string> GetToken();

}  // namespace Tarnic::TarnicAdminSession
