#include "backend/networking/tarn_api_client.h"

#include <fmt/format.h>

#include <stdexcept>

#include "analytics/analytics_service.h"
#include "backend/networking/tarn_api_settings.h"
#include "backend/networking/token_masking.h"
#include "engine/core/threads.h"
#include "engine/data/bcrypt.h"
#include "engine/data/date_time.h"
#include "engine/data/guid.h"
#include "engine/data/text.h"
#include "framework/logging/tarn_log.h"
#include "identity/application_id_service.h"
#include "storage/data_cache_local.h"

namespace Tarnic::Networking {
namespace {

constexpr std::size_t kMaxLoggedReplyBytes = 2000;

std::optional<std::string_view> TokenKeyOf(AuthType authType) {
  if (authType == AuthType::PUBLIC || authType == AuthType::SIGNED) return std::nullopt;
  return authType == AuthType::PLAYER ? TarnApiClient::PLAYER_AUTH_TOKEN_DATA_CACHE_KEY
                                      : TarnApiClient::MEMBER_AUTH_TOKEN_DATA_CACHE_KEY;
}

/// A body's names, like those of headers, are the same in any letter case.
std::optional<std::string> FindField(const HttpFields& body, std::string_view name) { return FindHeader(body, name); }

void AddFields(HttpFields& body, const HttpFields& fields) {
  for (const auto& [name, value] : fields) {
    if (FindField(body, name)) throw std::invalid_argument(fmt::format("The body already has the field {}.", name));
    body.Set(name, value);
  }
}

TarnApiResponse<Json> ReadReply(std::string_view route, const HttpResponse& http, std::string_view sentToken) {
  try {
    auto reply = FromJsonText<TarnApiResponse<Json>>(http.body);
    if (!http.Succeeded() && reply.errors) {
      for (TarnApiError& error : *reply.errors) {
        if (error.httpStatus == 0) error.httpStatus = http.status;
      }
    }
    return reply;
  } catch (const JsonError& error) {
    TarnLog::Error(fmt::format("Failed to parse response from {}!\nresponseContent: {}\n{}", route,
                               MaskTokens(Text::TruncateBytes(http.body, kMaxLoggedReplyBytes), sentToken),
                               MaskTokens(error.what(), sentToken)));
    return TarnApiResponse<Json>::RetryResponse();
  }
}

}  // namespace

TarnApiClient::TarnApiClient(Ref<Analytics::AnalyticsService> analytics, Ref<AppId::ApplicationIdService> applicationId,
                             Ref<DataCacheLocalNS::DataCacheLocal> dataCache)
    : _analytics(std::move(analytics)), _applicationId(std::move(applicationId)), _dataCache(std::move(dataCache)) {}

std::string TarnApiClient::Salt() const { return TarnApiSettings::Instance()->salt; }

Task<TarnApiClient::RawResponse> TarnApiClient::SendForm(AuthType authType, std::string route, PooledFields body) {
  if (!body) body = GetRequestBody();
  const std::string uri = GetUriFromCache(authType, route, *body);

  if (const auto tokenKey = TokenKeyOf(authType)) {
    const std::string token = _dataCache->GetString(*tokenKey, "");
    if (token.empty()) {
      TarnLog::Error("Failed to send request to " + route +
                     ", as you are not authenticated!\n"
                     "Please wait for TarnLogin service to be initialized before issuing this request.");
      co_return RawResponse::AuthRequiredResponse();
    }
    AddFields(*body, {{"token", token}});
  } else if (authType == AuthType::SIGNED) {
    const std::optional<std::string> id = FindField(*body, "id");
    if (!id) {
      TarnLog::Error("Failed to send signed request to " + route +
                     ", as no 'id' has been found to sign the request with!");
      co_return RawResponse::IdRequiredResponse();
    }
    const std::optional<HttpFields> signature = co_await Sign(route, *id);
    if (!signature) co_return RawResponse::RetryResponse();
    AddFields(*body, *signature);
  }

  AddFields(*body, CommonFields());
  co_return co_await PostForm(route, uri, std::move(body));
}

Task<std::optional<HttpFields>> TarnApiClient::Sign(std::string route, std::string id) {
  const auto reply = co_await SendRequest<TimestampData>(AuthType::PUBLIC, "timestamp");
  if (reply.Status() != ResponseStatus::SUCCESS || !reply.data) {
    TarnLog::Error(
        fmt::format("Failed to send signed request to {} because timestamp request failed with response:\n{}", route,
                    reply.ToString()));
    co_return std::nullopt;
  }

  const std::string timestamp = std::to_string(reply.data->timestamp);
  const auto hash = co_await RunOnWorker([text = id + timestamp, salt = Salt()] { return Bcrypt::Hash(text, salt); });
  if (!hash) {
    TarnLog::Error("Failed to send signed request to " + route + ", as the salt in the settings is not a bcrypt salt!");
    co_return std::nullopt;
  }
  co_return HttpFields{{"signature", *hash}, {"timestamp", timestamp}};
}

HttpFields TarnApiClient::CommonFields() {
  return {{"platform", std::string(Platform())},
          {"app_version", _applicationId->Version()},
          {"appBuildNumber", std::to_string(_applicationId->BuildNumber())},
          {"timezoneDiff", TimeZoneDiff()}};
}

Task<TarnApiClient::RawResponse> TarnApiClient::PostForm(std::string route, std::string uri, PooledFields body) {
  const std::string sentToken = FindField(*body, "token").value_or("");
  std::optional<std::string> requestId;
  if (CurrentAnalyticsLevel() != AnalyticsLevels::None) requestId = Guid::New().ToString();
  SendAnalyticsEvent(AnalyticsLevels::Sending, uri, requestId);

  const WebRequestPtr request = co_await SendPostRequest(uri, std::move(body));
  const HttpResponse& http = request->Response();
  const bool wasCancelled = IsDisposed(request);
  DisposeRequest(request);

  if (!wasCancelled && http.Succeeded()) {
    SendAnalyticsEvent(AnalyticsLevels::Success, uri, requestId);
    co_return ReadReply(route, http, sentToken);
  }

  const std::string error = wasCancelled ? "Request has been disposed" : http.error;
  SendAnalyticsEvent(AnalyticsLevels::Failure, uri, requestId, error);
  TarnLog::Error(fmt::format("Response from {} returned with an error:\n{}", uri, error));
  if (!wasCancelled && http.result == HttpResult::ProtocolError) co_return ReadReply(route, http, sentToken);

  CancelPendingRequests();
  co_return RawResponse::RetryResponse();
}

const std::string& TarnApiClient::EntityId() {
  if (!_entityId) _entityId = _applicationId->EntityId().empty() ? "api" : _applicationId->EntityId();
  return *_entityId;
}

const std::string& TarnApiClient::BaseUrlWithEntityId() {
  if (!_baseUrlWithEntityId) _baseUrlWithEntityId = BaseUrl() + Url::PathSeparator + EntityId();
  return *_baseUrlWithEntityId;
}

/// From -12 to 11, as the back end expects: UTC+13 is sent as -11.
const std::string& TarnApiClient::TimeZoneDiff() {
  if (!_timeZoneDiff) {
    const DateTime now = DateTime::UtcNow();
    _timeZoneDiff = std::to_string(((now.ToLocalTime().Hour() - now.Hour() + 36) % 24) - 12);
  }
  return *_timeZoneDiff;
}

AnalyticsLevels TarnApiClient::CurrentAnalyticsLevel() {
  if (!_currentAnalyticsLevel) _currentAnalyticsLevel = DefaultAnalyticsLevel();
  return *_currentAnalyticsLevel;
}

std::string TarnApiClient::GetUriFromCache(AuthType authType, std::string_view route, const HttpFields& body) {
  if (const auto entityId = FindField(body, "entityId")) return BuildUri(authType, route, *entityId);

  std::optional<std::string>& uri = _uriByRouteCache[Text::ToLower(route)].at(static_cast<std::size_t>(authType));
  if (!uri) uri = BuildUri(authType, route);
  return *uri;
}

std::string TarnApiClient::BuildUri(AuthType authType, std::string_view route, std::string_view entityId) {
  const std::string prefix = entityId.empty() ? BaseUrlWithEntityId() : fmt::format("{}/{}", BaseUrl(), entityId);
  return fmt::format("{}/{}/{}", prefix, AuthTypeExtensions::ToStringForUrl(authType), route);
}

void TarnApiClient::SendAnalyticsEvent(AnalyticsLevels flag, std::string_view uri,
                                       const std::optional<std::string>& requestId,
                                       const std::optional<std::string>& errorMessage) {
  if (!AnalyticsLevelsExtensions::HasFlagNonAlloc(CurrentAnalyticsLevel(), flag)) return;

  const char* eventName = "api_request_fail";
  if (flag == AnalyticsLevels::Sending) eventName = "api_request_send";
  if (flag == AnalyticsLevels::Success) eventName = "api_request_success";
  _analytics->SendEvent(
      eventName, Analytics::DEFAULT_VALUE,
      {{"request_id", requestId}, {"api_name", Name()}, {"api_url", uri}, {"error_message", errorMessage}});
}

}  // namespace Tarnic::Networking
