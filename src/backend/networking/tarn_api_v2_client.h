#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "backend/networking/abstract_api_client.h"
#include "engine/data/json_fields.h"

namespace Tarnic::Networking::ApiV2 {

/// Whose bearer token a request carries.
enum class AuthenticationType { Member, Player, Public };
ENUM_NAMES(AuthenticationType, Member, Player, Public)

/// A request that could not be sent, got no reply, or got an HTTP error.
class ApiError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The back end does not accept the bearer token.
class UnauthorizedError final : public ApiError {
 public:
  using ApiError::ApiError;
};

struct Error {
  std::string message;
  JSON_FIELDS(message)
};

/// The body of an HTTP error.
struct ErrorData {
  Error error;
  JSON_FIELDS(error)
};

/// What a request may carry besides its credentials.
struct RequestOptions {
  HttpFields headers;
  /// Logs what is sent and what comes back.
  bool debug = false;
};

/// The base of the clients of the JSON back ends. A task faults with an `ApiError`, or with a `JsonError` for a reply
/// that is not a T. Nothing is retried.
class TarnApiV2Client : public AbstractApiClient {
 protected:
  using Query = std::optional<HttpFields>;

  template <class T>
  Task<T> SendGetRequest(AuthenticationType type, std::string url, Query query = {}, RequestOptions options = {}) {
    return Read<T>(SendQueryRequest(HttpMethod::Get, type, std::move(url), std::move(query), std::move(options)));
  }
  template <class T>
  Task<T> SendDeleteRequest(AuthenticationType type, std::string url, Query query = {}, RequestOptions options = {}) {
    return Read<T>(SendQueryRequest(HttpMethod::Delete, type, std::move(url), std::move(query), std::move(options)));
  }
  template <class T>
  Task<T> SendJsonPostRequest(AuthenticationType type, std::string url, std::string json, RequestOptions options = {}) {
    return Read<T>(SendJsonRequest(HttpMethod::Post, type, std::move(url), std::move(json), std::move(options)));
  }

  // These answer the reply's text.
  Task<std::string> SendQueryRequest(HttpMethod method, AuthenticationType type, std::string url, Query query,
                                     RequestOptions options);
  Task<std::string> SendJsonRequest(HttpMethod method, AuthenticationType type, std::string url, std::string json,
                                    RequestOptions options);
  Task<std::string> SendRequest(HttpRequest request, HttpMethod method, std::string url, RequestOptions options);
  /// A request with its "Authorization" header. Throws when there is no token for it.
  [[nodiscard]] static HttpRequest CreateWebRequest(AuthenticationType type);

 private:
  template <class T>
  Task<T> Read(Task<std::string> reply) {
    co_return FromJsonText<T>(co_await reply);
  }
};

}  // namespace Tarnic::Networking::ApiV2
