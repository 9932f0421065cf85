#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "backend/networking/abstract_api_client.h"
#include "backend/networking/auth_type.h"
#include "backend/networking/tarn_api_response.h"

namespace Tarnic::Analytics {
class AnalyticsService;
}
namespace Tarnic::AppId {
class ApplicationIdService;
}
namespace Tarnic::DataCacheLocalNS {
class DataCacheLocal;
}

namespace Tarnic::Networking {

/// Flags: which moments of a request are reported to analytics.
enum class AnalyticsLevels { None = 0, Sending = 1, Success = 2, Failure = 4, All = 7 };

namespace AnalyticsLevelsExtensions {
[[nodiscard]] constexpr bool HasFlagNonAlloc(AnalyticsLevels level, AnalyticsLevels flag) {
  return (static_cast<unsigned>(level) & static_cast<unsigned>(flag)) == static_cast<unsigned>(flag);
}
}  // namespace AnalyticsLevelsExtensions

/// The base of the clients of the form-based API. It adds the credentials and the common fields, and never retries:
/// the reply's status tells the caller what to do. A route of a subclass reads:
///
///     PooledFields body = GetRequestBody();
///     body->Set("alias", alias);
///     return SendRequest<AuthResponse>(AuthType::PLAYER, "alias/setup", std::move(body));
class TarnApiClient : public AbstractApiClient {
 public:
  static constexpr std::string_view PLAYER_AUTH_TOKEN_DATA_CACHE_KEY = "TarnicAuthToken";
  static constexpr std::string_view MEMBER_AUTH_TOKEN_DATA_CACHE_KEY = "MemberAuthToken";

  TarnApiClient(Ref<Analytics::AnalyticsService> analytics, Ref<AppId::ApplicationIdService> applicationId,
                Ref<DataCacheLocalNS::DataCacheLocal> dataCache);

  /// Without a closing "/".
  [[nodiscard]] virtual std::string BaseUrl() const = 0;

 protected:
  /// The bcrypt salt of signed requests; by default the one in the settings.
  [[nodiscard]] virtual std::string Salt() const;
  [[nodiscard]] virtual AnalyticsLevels DefaultAnalyticsLevel() const { return AnalyticsLevels::None; }

  /// A signed request needs "id" in its body. The task faults when the body has a field that the client adds.
  template <class T>
  Task<TarnApiResponse<T>> SendRequest(AuthType authType, std::string route, PooledFields body = nullptr) {
    const RawResponse raw = co_await SendForm(authType, std::move(route), std::move(body));
    TarnApiResponse<T> response{raw, std::nullopt};
    if (raw.data && (raw.data->IsObject() || std::is_same_v<T, Json>)) response.data = FromJson<T>(*raw.data);
    co_return response;
  }

  // Each is worked out at its first use, and kept.
  [[nodiscard]] const std::string& EntityId();
  [[nodiscard]] const std::string& BaseUrlWithEntityId();
  [[nodiscard]] const std::string& TimeZoneDiff();
  [[nodiscard]] AnalyticsLevels CurrentAnalyticsLevel();
  [[nodiscard]] static std::string_view Platform() { return "android"; }

  [[nodiscard]] std::string GetUriFromCache(AuthType authType, std::string_view route, const HttpFields& body);
  [[nodiscard]] std::string BuildUri(AuthType authType, std::string_view route, std::string_view entityId = {});
  void SendAnalyticsEvent(AnalyticsLevels flag, std::string_view uri, const std::optional<std::string>& requestId,
                          const std::optional<std::string>& errorMessage = {});

 private:
  using RawResponse = TarnApiResponse<Json>;

  Task<RawResponse> SendForm(AuthType authType, std::string route, PooledFields body);
  /// The two fields that sign `id`, or nothing once the reason has been logged.
  Task<std::optional<HttpFields>> Sign(std::string route, std::string id);
  Task<RawResponse> PostForm(std::string route, std::string uri, PooledFields body);
  [[nodiscard]] HttpFields CommonFields();

  Ref<Analytics::AnalyticsService> _analytics;
  Ref<AppId::ApplicationIdService> _applicationId;
  Ref<DataCacheLocalNS::DataCacheLocal> _dataCache;

  std::optional<std::string> _entityId;
  std::optional<std::string> _baseUrlWithEntityId;
  std::optional<std::string> _timeZoneDiff;
  std::optional<AnalyticsLevels> _currentAnalyticsLevel;
  /// By the route in lower case, then by the type.
  std::unordered_map<std::string, std::array<std::optional<std::string>, AuthTypeExtensions::GetEnumCount()>>
      _uriByRouteCache;
};

}  // namespace Tarnic::Networking
