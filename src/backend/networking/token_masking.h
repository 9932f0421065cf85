#pragma once

#include <string>
#include <string_view>

namespace Tarnic::Networking {

/// A received text, made fit for the log: the value after anything named "token" is "***", however broken the text is,
/// and so is every echo of `sentToken`.
[[nodiscard]] std::string MaskTokens(std::string_view text, std::string_view sentToken = {});
/// Only the echoes of `sentToken`, for words that are meant to be read, such as a server's error message.
[[nodiscard]] std::string MaskSentToken(std::string_view text, std::string_view sentToken);

}  // namespace Tarnic::Networking
