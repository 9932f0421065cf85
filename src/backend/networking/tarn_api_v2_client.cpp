/*
 * Sends requests to the JSON back ends and turns each outcome into the reply's body or an
 * exception. The query path and the JSON path both start from a request that holds the chosen
 * session's bearer token, and both end in SendRequest, which adds the caller's headers, waits for
 * the reply and sorts out failures. A missing token ends the call before anything is sent. The
 * token that went out is masked in reply text before that text is logged or thrown.
 */
#include "backend/networking/tarn_api_v2_client.h"

#include <fmt/format.h>

#include "backend/networking/token_masking.h"
#include "engine/data/text.h"
#include "storage/stored_tokens.h"

namespace Tarnic::Networking::ApiV2 {
namespace {

constexpr int kUnauthorized = 401;
constexpr std::string_view kBearer = "Bearer ";

std::string_view NameOf(HttpMethod method) {
  // Whatever is neither Get nor Post reads as "DELETE", so a new method needs its own branch here.
  if (method == HttpMethod::Get) return "GET";
  return method == HttpMethod::Post ? "POST" : "DELETE";
}

std::string BearerTokenOf(AuthenticationType type) {
  // A public request still gets the header, with nothing after "Bearer ".
  if (type == AuthenticationType::Public) return "";

  std::optional<std::string> token;
  if (type == AuthenticationType::Player) token = PlayerSession::GetToken();
  if (type == AuthenticationType::Member) token = TarnicAdminSession::GetToken();
  if (token && !token->empty()) return *token;

  const std::string message =
      fmt::format("You are not logged in for auth type {}, please login first.", EnumName(type));
  Log::Error(message);
  throw ApiError(message);
}

/// Only the values are escaped.
std::string QueryText(const HttpFields& query) {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : query) pairs.push_back(name + "=" + Text::EscapeUrl(value));
  return Text::Join(pairs, "&");
}

std::string BearerTokenSentBy(const HttpRequest& request) {
  const std::string authorization = FindHeader(request.headers, "Authorization").value_or("");
  // Any other scheme gives an empty text, and MaskSentToken then looks for no echo.
  return authorization.starts_with(kBearer) ? authorization.substr(kBearer.size()) : "";
}

/// The server's own words may quote the token that was sent.
std::string FailureMessage(const HttpResponse& http, std::string_view sentToken) {
  // A body that is not ErrorData, or whose message is empty, falls back to the response's own
  // error text.
  const auto body = TryFromJsonText<ErrorData>(http.body);
  return MaskSentToken(body && !body->error.message.empty() ? body->error.message : http.error, sentToken);
}

}  // namespace

HttpRequest TarnApiV2Client::CreateWebRequest(AuthenticationType type) {
  return {.headers = {{"Authorization", std::string(kBearer) + BearerTokenOf(type)}}};
}

Task<std::string> TarnApiV2Client::SendQueryRequest(HttpMethod method, AuthenticationType type, std::string url,
                                                    Query query, RequestOptions options) {
  // A query that is present but empty still adds the "?", and the url must not bring one of its
  // own.
  if (query) url += "?" + QueryText(*query);
  co_return co_await SendRequest(CreateWebRequest(type), method, std::move(url), std::move(options));
}

Task<std::string> TarnApiV2Client::SendJsonRequest(HttpMethod method, AuthenticationType type, std::string url,
                                                   std::string json, RequestOptions options) {
  HttpRequest request = CreateWebRequest(type);
  if (options.debug)
    Log::Info(fmt::format(R"([TarnApiV2Client] Sending json request with body : "{}")", MaskTokens(json)));
  if (!json.empty()) request.headers.Set("Content-Type", "application/json");
  // Moved only now, because the log and the test for an empty body read it first.
  request.body = std::move(json);
  co_return co_await SendRequest(std::move(request), method, std::move(url), std::move(options));
}

Task<std::string> TarnApiV2Client::SendRequest(HttpRequest request, HttpMethod method, std::string url,
                                               RequestOptions options) {
  request.method = method;
  // Copied, since the messages below name the url after the request has been moved away.
  request.url = url;
  for (const auto& [name, value] : options.headers) request.headers.Set(name, value);
  // Read after the caller's headers are set, as one of them may have replaced "Authorization", and
  // before the request is moved.
  const std::string sentToken = BearerTokenSentBy(request);

  const WebRequestPtr sent = co_await AbstractApiClient::SendRequest(std::move(request));
  if (IsDisposed(sent)) throw ApiError(fmt::format("{} request to {} has been disposed", NameOf(method), url));
  DisposeRequest(sent);

  const HttpResponse& http = sent->Response();
  const std::string heading = fmt::format("[TarnApiV2Client][{}][{}][{}]", EnumName(http.result), NameOf(method), url);
  if (options.debug) Log::Info(heading + " Response: " + MaskTokens(http.body, sentToken));
  if (http.Succeeded()) co_return http.body;

  // A protocol error concerns this request alone; any other failure also cancels the requests
  // still pending.
  if (http.result != HttpResult::ProtocolError) CancelPendingRequests();
  const std::string message = FailureMessage(http, sentToken);
  Log::Error(heading + " Returned with an error: " + message);
  // The separate type lets a caller tell a refused token from other errors, as DataCacheController
  // does to log in again and resend once.
  if (http.status == kUnauthorized) throw UnauthorizedError(message);
  throw ApiError(message);
}

}  // namespace Tarnic::Networking::ApiV2
