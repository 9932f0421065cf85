#pragma once

#include <optional>
#include <string>

#include "backend/networking/tarn_api_response.h"

namespace Tarnic::TarnicLogin {

/// The payload of a login or alias reply.
struct AuthResponse {
  /// Never shows the token.
  [[nodiscard]] std::string ToString() const { return "id: " + id; }

  std::string id;
  std::string token;
  JSON_FIELDS(id, token)
};

/// The outcome of a login or alias call.
struct TarnAuthResponse {
  /// A reply that claims success but lacks the id or the token is a failure.
  [[nodiscard]] static TarnAuthResponse From(const Networking::TarnApiResponse<AuthResponse>& reply);

  bool success = false;
  std::optional<std::string> userId;
  std::optional<std::string> token;
  std::optional<std::string> error;
};

}  // namespace Tarnic::TarnicLogin
