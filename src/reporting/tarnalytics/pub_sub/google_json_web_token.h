#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/base64.h"
#include "framework/prelude.h"

namespace Tarnic::Tarnalytics {

/// An access token; the empty one stands for none.
struct TokenMetaData {
  static constexpr std::int64_t kRefreshMarginSeconds = 60;

  [[nodiscard]] bool NeedsRefresh(std::int64_t nowUtcSeconds) const {
    return AccessToken.empty() || TokenExpiration - nowUtcSeconds < kRefreshMarginSeconds;
  }

  std::string AccessToken;
  /// UTC seconds since 1970.
  std::int64_t TokenExpiration = 0;
};

/// Gets the service account an access token, with the OAuth 2.0 JWT-bearer grant. Nothing here logs a token.
namespace GoogleJsonWebToken {

/// A new token at every call, or the empty one after any failure.
Task<TokenMetaData> GetAccessToken(std::int64_t nowUtcSeconds);

/// Loads the key file, unless that has succeeded before.
Task<> GetCertificate();
/// The signed assertion; nothing without a key that can sign.
[[nodiscard]] std::optional<std::string> GetJwt(std::int64_t nowUtcSeconds);
Task<std::optional<std::string>> FetchAccessToken(std::string jwt);

inline constexpr auto& Base64UrlEncode = Base64::EncodeUrl;

}  // namespace GoogleJsonWebToken
}  // namespace Tarnic::Tarnalytics
