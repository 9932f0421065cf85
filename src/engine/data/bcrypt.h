#pragma once

#include <optional>
#include <string>
#include <string_view>

/// bcrypt hashes in the "$2a$" form. Any thread; one hash takes several frames' time.
namespace Engine::Bcrypt {

/// A random salt of cost 10: "$2a$10$" and 22 characters.
[[nodiscard]] std::string NewSalt();
/// The 60-character hash, or nothing when `salt` is not a bcrypt salt.
[[nodiscard]] std::optional<std::string> Hash(std::string_view text, std::string_view salt);

}  // namespace Engine::Bcrypt
