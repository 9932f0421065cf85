/*
 * Reads headers and the bearer token out of a request, and builds the text, JSON and error
 * replies.
 */
#include "local_backend/server/messages.h"

namespace LocalBackend {

std::string Request::Header(std::string_view name) const { return Engine::FindHeader(headers, name).value_or(""); }

std::string Request::BearerToken() const {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string credentials = Header("Authorization");
  // The scheme must match in case and spacing: "Bearer abc" gives "abc", while "bearer abc" or no
  // header gives the empty text.
  return credentials.starts_with(kScheme) ? credentials.substr(kScheme.size()) : "";
}

Reply Reply::OfText(std::string text) { return {.body = std::move(text), .headers = {{"Content-Type", "text/plain"}}}; }

Reply Reply::OfJson(const Json& json, int status) {
  return {status, json.Dump(), {{"Content-Type", "application/json"}}};
}

Reply Reply::OfError(int status, std::string_view message) {
  return OfJson(Json::Object{{"error", Json::Object{{"message", message}}}}, status);
}

}  // namespace LocalBackend
