#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/login/tarn_auth_response.h"
#include "backend/login/tarn_user.h"
#include "framework/services/service.h"
#include "storage/stored_tokens.h"

namespace Tarnic::Analytics {
class AnalyticsService;
}
namespace Tarnic::DataCacheLocalNS {
class DataCacheLocal;
}

namespace Tarnic::TarnicLogin {

class TarnLoginAPIClient;

namespace DataCacheKeys_TarnLogin {
inline constexpr std::string_view AUTH_ID = "TarnicAuthID";
inline constexpr std::string_view AUTH_TOKEN = PlayerSession::kTokenKey;
inline constexpr std::string_view SAVED_ALIASES = "AuthAliases";
inline constexpr std::string_view LOGGED_IN_THIRD_PARTY = "AlreadyLoggedUsingThirdParty";
}  // namespace DataCacheKeys_TarnLogin

/// Gives the player an identity on the back end without asking them anything: it trades the device's id for a token,
/// keeps both, and attaches the social sign-in as an alias. It succeeds also when the login does not, unless the
/// settings say otherwise, so ask `IsAuthenticated`.
class TarnLogin final : public Service, public IServiceWithDependencies, public IServiceTimeoutOverride {
 public:
  static constexpr std::string_view ANALYTICS_ATTRIBUTE_AUTH_ID = "tarnlogin_auth_id";
  static constexpr std::string_view ANALYTICS_ATTRIBUTE_NATIVE_LOGIN_ID = "tarnlogin_native_login_id";

  /// Flags.
  enum class ThirdPartyLoginMethod { GameCenter = 4, GooglePlayServices = 8 };
  enum class LoginNativeResult { AlreadyLoggedIn = -1, Failed = 0, Success = 1 };

  TarnLogin();
  ~TarnLogin() override;

  Task<ServiceInitializationResponse> AsyncInit() override;
  /// Forgets the id and the token in memory, and gives up a login that is under way.
  void ResetService() override;
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;
  /// It keeps its own time.
  [[nodiscard]] int InitTimeoutDelay() const override { return -1; }

  [[nodiscard]] const std::optional<std::string>& GetAuthID() const { return _authID; }
  [[nodiscard]] const std::optional<std::string>& GetAuthToken() const { return _authToken; }
  [[nodiscard]] bool IsAuthenticated() const;
  [[nodiscard]] bool IsLoggedThirdParty() const { return User.has_value(); }
  [[nodiscard]] static bool IsThirdPartyLoginMethodEnabled(ThirdPartyLoginMethod method);

  /// A stored token is used again without asking the back end.
  Task<TarnAuthResponse> Auth();
  /// Asks the back end whatever is stored. The token there is stays until a new one has arrived.
  Task<TarnAuthResponse> RequestToken();
  /// The back end may answer by moving the player to the account that already has this alias.
  Task<TarnAuthResponse> Alias(std::string alias);
  /// Answers whether a social user is signed in afterwards.
  Task<bool> LoginThirdParty(ThirdPartyLoginMethod method = ThirdPartyLoginMethod::GooglePlayServices,
                             bool autoAlias = true);

  void SaveAuthID();
  void SaveAuthToken();
  void ClearID();
  void ClearToken();
  /// In memory only.
  void ClearAliases() { SavedAliases.clear(); }

  /// With the auth id.
  Signal<const std::string&> OnAuthSuccess;
  /// With the error text.
  Signal<const std::string&> OnAuthFail;
  Signal<const std::string&> OnAuthIDChangedAfterAlias;
  Signal<const TarnUser&> OnThirdPartyLoginSuccess;
  /// With the reason.
  Signal<const std::string&> OnThirdPartyLoginError;

  std::vector<std::string> SavedAliases;
  std::optional<TarnUser> User;

 private:
  void ReadAuthVariables();
  void DropBrokenIdentity();
  Task<ServiceInitializationResponse> AuthenticateSilently();
  void AdoptIdentity(const TarnAuthResponse& response);
  /// A reply's text form, for the log.
  [[nodiscard]] std::string Describe(const Networking::TarnApiResponse<AuthResponse>& reply) const;

  Task<LoginNativeResult> LoginNative(ThirdPartyLoginMethod method);
  void OnNativeAuthentication(bool success, const std::string& information);

  Ref<Analytics::AnalyticsService> _analytics;
  Ref<DataCacheLocalNS::DataCacheLocal> _dataCacheLocal;
  std::unique_ptr<TarnLoginAPIClient> _apiClient;

  std::optional<std::string> _authID;
  std::optional<std::string> _authToken;
  /// The social login under way, or for good an answer that was given without asking the platform.
  std::optional<TaskCompletionSource<LoginNativeResult>> _loginTcs;
};
ENUM_NAMES(TarnLogin::ThirdPartyLoginMethod, GameCenter, GooglePlayServices)

}  // namespace Tarnic::TarnicLogin
