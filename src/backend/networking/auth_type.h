#pragma once

#include <cstddef>
#include <string_view>

#include "engine/data/enum_names.h"

namespace Tarnic::Networking {

/// How a request of the form-based API proves who is asking.
enum class AuthType { PUBLIC, PLAYER, SIGNED, ADMIN, APP_ADMIN, ORG_ADMIN };
ENUM_NAMES(AuthType, PUBLIC, PLAYER, SIGNED, ADMIN, APP_ADMIN, ORG_ADMIN)

namespace AuthTypeExtensions {

[[nodiscard]] constexpr std::size_t GetEnumCount() { return static_cast<std::size_t>(AuthType::ORG_ADMIN) + 1; }
/// The access word of a URI. Throws `std::out_of_range` for a value that is not a member.
[[nodiscard]] std::string_view ToStringForUrl(AuthType authType);

}  // namespace AuthTypeExtensions
}  // namespace Tarnic::Networking
