#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"
#include "engine/net/http_message.h"

namespace LocalBackend {

using Engine::Json;

namespace HttpStatus {
inline constexpr int kOk = 200;
inline constexpr int kNotModified = 304;
inline constexpr int kBadRequest = 400;
inline constexpr int kUnauthorized = 401;
inline constexpr int kNotFound = 404;
inline constexpr int kServerError = 500;
}  // namespace HttpStatus

/// A request as a route sees it.
struct Request {
  /// These answer the empty text for what the request lacks.
  [[nodiscard]] std::string Header(std::string_view name) const;
  [[nodiscard]] std::string Field(std::string_view name) const { return fields.GetOr(name, ""); }
  [[nodiscard]] std::string BearerToken() const;

  std::string method;
  std::string path;
  /// The path and query as they were sent.
  std::string target;
  Engine::HttpFields headers;
  std::string body;
  /// The query, and the fields of a form or multipart body, decoded.
  Engine::HttpFields fields;
  /// What each "*" and "**" of the route's pattern stood for.
  std::vector<std::string> wildcards;
};

struct Reply {
  [[nodiscard]] static Reply OfText(std::string text);
  [[nodiscard]] static Reply OfJson(const Json& json, int status = HttpStatus::kOk);
  /// {"error": {"message": ...}}, as the JSON services report a failure.
  [[nodiscard]] static Reply OfError(int status, std::string_view message);

  int status = HttpStatus::kOk;
  std::string body;
  Engine::HttpFields headers;
};

}  // namespace LocalBackend
