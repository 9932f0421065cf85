/*
 * Turns a login or alias reply into one flat outcome that callers can test and store.
 */
#include "backend/login/tarn_auth_response.h"

#include "framework/extensions/array_extension.h"

namespace Tarnic::TarnicLogin {

TarnAuthResponse TarnAuthResponse::From(const Networking::TarnApiResponse<AuthResponse>& reply) {
  // The error is filled in even for a success, so callers must test success and not the presence
  // of an error.
  TarnAuthResponse response{.error = reply.errors ? ArrayExtension::GetString(*reply.errors) : "Unknown error"};
  if (reply.data) {
    const auto& [id, token] = *reply.data;
    response.success = reply.Status() == Networking::ResponseStatus::SUCCESS && !id.empty() && !token.empty();
    response.userId = id;
    response.token = token;
  }
  return response;
}

}  // namespace Tarnic::TarnicLogin
