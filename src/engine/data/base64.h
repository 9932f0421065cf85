#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Base64 of bytes held in strings.
namespace Engine::Base64 {

/// The standard alphabet, padded.
[[nodiscard]] std::string Encode(std::string_view bytes);
/// The URL-safe alphabet ("-" and "_"), without padding.
[[nodiscard]] std::string EncodeUrl(std::string_view bytes);
/// Reads either alphabet, padded or not; nothing when the text is not Base64.
[[nodiscard]] std::optional<std::string> Decode(std::string_view text);

}  // namespace Engine::Base64
