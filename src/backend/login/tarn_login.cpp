/*
 * Signs the player in to the back end and can link that account to the user of a platform's own
 * login. AsyncInit reads the stored id and token, with the device identifier as the fallback id,
 * and may then authenticate within a time limit. RequestToken and Alias both keep what the back
 * end answers through AdoptIdentity, and an alias may move the player to another id. Callers of
 * LoginNative share one pending login, which OnNativeAuthentication settles.
 */
#include "backend/login/tarn_login.h"

#include <fmt/format.h>

#include <algorithm>

#include "analytics/analytics_service.h"
#include "backend/login/broken_auth_ids.h"
#include "backend/login/tarn_login_api_client.h"
#include "backend/login/tarn_login_settings.h"
#include "backend/networking/token_masking.h"
#include "engine/core/task_combinators.h"
#include "framework/logging/tarn_log.h"
#include "framework/services/services_manager.h"
#include "identity/application_id_service.h"
#include "identity/identity_manager.h"
#include "storage/data_cache_local.h"

namespace Tarnic::TarnicLogin {
namespace {

using namespace DataCacheKeys_TarnLogin;
using Analytics::AnalyticsService;
using AppId::ApplicationIdService;
using DataCacheLocalNS::DataCacheLocal;
using Identifier::IdentityManager;
using Response = ServiceInitializationResponse;

// An empty text counts as absent, because the save methods write "" for a missing value.
bool IsSet(const std::optional<std::string>& text) { return text && !text->empty(); }

Response TimedOut(bool failsInit) { return failsInit ? Response::Timeout : Response::SuccessTimeout; }

/// Why the platform's user cannot stand for a player, if so.
std::optional<std::string> FlawOf(const Sdk::SocialUser& user) {
  if (user.id == "Unavailable Player Identification") return user.id;
  // Both the id and the name must match the placeholder; a match on one alone goes on to the tests
  // below.
  if (user.id == Sdk::kPlaceholderUserId && user.userName == Sdk::kPlaceholderUserName) return "Debug Editor User";
  if (user.id.empty()) return "Empty User ID";
  if (user.id == "UnknownID") return "Unknown User ID";
  return std::nullopt;
}

}  // namespace

TarnLogin::TarnLogin() = default;
TarnLogin::~TarnLogin() = default;

ServiceTypeList TarnLogin::GetDependencyClasses() const {
  return {typeid(AnalyticsService), typeid(ApplicationIdService), typeid(DataCacheLocal), typeid(IdentityManager)};
}

Task<Response> TarnLogin::AsyncInit() {
  const Ref<TarnLoginSettings> settings = TarnLoginSettings::Instance();
  _analytics = GetService<AnalyticsService>();
  _dataCacheLocal = GetService<DataCacheLocal>();
  _apiClient = std::make_unique<TarnLoginAPIClient>(_analytics, GetService<ApplicationIdService>(), _dataCacheLocal,
                                                    settings->BaseUrl());
  ReadAuthVariables();
  // Must come before any request, or the login would go out under an id that other devices share.
  if (std::ranges::find(BrokenAuthIds, _authID.value_or("")) != BrokenAuthIds.end()) DropBrokenIdentity();
  // Read after a broken identity is dropped, so that its aliases are gone and are sent again for
  // the new id.
  const auto aliases = _dataCacheLocal->GetObject<std::vector<std::string>>(SAVED_ALIASES);
  SavedAliases = aliases ? *aliases : std::vector<std::string>();

  Response response = Response::Success;
  if (settings->TarnicAuthAtInit()) response = co_await AuthenticateSilently();

  // The id is read at each call, so events follow a later alias, and they go without the attribute
  // while there is no id.
  _analytics->AddEventContextSetter("TarnLogin", this, [this](Analytics::AnalyticsObject& item) {
    if (IsSet(_authID)) item.SetParameter(ANALYTICS_ATTRIBUTE_AUTH_ID, _authID);
  });
  co_return response;
}

// Forgets the identity in memory only. The stored keys are left alone, and the next AsyncInit
// reads whatever they hold then.
void TarnLogin::ResetService() {
  CancelTasks();  // a late reply must not bring back an identity that has been wiped since
  _authToken.reset();
  _authID.reset();
}

void TarnLogin::ReadAuthVariables() {
  _authID = _dataCacheLocal->GetString(AUTH_ID);
  if (!IsSet(_authID)) {
    _authID = GetService<IdentityManager>()->DeviceIdentifier();
    // Stored at once, so that a later call reads this id back instead of asking for the device's
    // again.
    _dataCacheLocal->SetString(AUTH_ID, _authID.value_or(""));
  }
  _authToken = _dataCacheLocal->GetString(AUTH_TOKEN);
}

void TarnLogin::DropBrokenIdentity() {
  // These keys belong together: a token or an alias list left behind would be used with the new
  // id.
  for (const std::string_view key : {AUTH_ID, AUTH_TOKEN, SAVED_ALIASES, LOGGED_IN_THIRD_PARTY}) {
    _dataCacheLocal->DeleteKey(key);
  }
  _dataCacheLocal->Save();
  // With the key gone, this falls back on the device identifier and stores it as the new id.
  ReadAuthVariables();
}

/// What the timer overtakes goes on in the background, and still stores its result.
Task<Response> TarnLogin::AuthenticateSilently() {
  const Ref<TarnLoginSettings> settings = TarnLoginSettings::Instance();
  // One timer covers both steps: with a limit of 10 seconds, a back end login that takes 7 leaves
  // 3 for the platform's.
  const Task<> timer = Delay(RealSeconds(settings->AuthTimeoutSeconds()));

  const Task<TarnAuthResponse> authentication = Auth();
  co_await WhenAny(authentication, timer);
  // Asks whether the task is done, not which of the two came first, so a login that finishes along
  // with the timer still counts.
  if (!authentication.IsDone()) co_return TimedOut(settings->FailInitIfAuthFails());
  if (const TarnAuthResponse result = authentication.Result(); !result.success) {
    // Unless the settings demand a login, the start succeeds without one, but the error is passed
    // on either way.
    co_return Response(settings->FailInitIfAuthFails() ? ServiceStatus::FAILURE : ServiceStatus::SUCCESS, result.error);
  }

  // The flag defaults to true, so a player who has never tried is signed in here, while one whose
  // last try failed is not asked again at the start.
  if (settings->ThirdPartyLoginAtInit() && _dataCacheLocal->GetBool(LOGGED_IN_THIRD_PARTY, true)) {
    const Task<bool> socialLogin = LoginThirdParty();
    co_await WhenAny(socialLogin, timer);
    // Only running out of time matters here; a platform login that ends in false still lets the
    // start succeed.
    if (!socialLogin.IsDone()) co_return TimedOut(settings->FailInitIfThirdPartyLoginFails());
  }
  co_return Response::Success;
}

bool TarnLogin::IsAuthenticated() const { return IsSet(_authToken) && IsSet(_authID); }

Task<TarnAuthResponse> TarnLogin::Auth() {
  // With an id and a token at hand no request is sent, yet OnAuthSuccess is raised as it is after
  // a request, so listeners need not tell the two apart.
  if (!IsAuthenticated()) co_return co_await RequestToken();

  const TarnAuthResponse response{.success = true, .userId = _authID, .token = _authToken};
  OnAuthSuccess.Raise(response.userId.value_or(""));
  co_return response;
}

Task<TarnAuthResponse> TarnLogin::RequestToken() {
  const auto reply = co_await _apiClient->Auth(_authID.value_or(""));
  const TarnAuthResponse response = TarnAuthResponse::From(reply);
  if (response.success) {
    // Adopted before the event is raised, so that listeners already find the new id and token in
    // place.
    AdoptIdentity(response);
    OnAuthSuccess.Raise(response.userId.value_or(""));
  } else {
    TarnLog::Error(
        fmt::format("Auth - Authentication failed, _authID:{}. Response: {}", _authID.value_or(""), Describe(reply)));
    OnAuthFail.Raise(response.error.value_or(""));
  }
  co_return response;
}

Task<TarnAuthResponse> TarnLogin::Alias(std::string alias) {
  // An alias enters this list only after a success, so a failed one is sent again the next time.
  if (std::ranges::find(SavedAliases, alias) != SavedAliases.end()) {
    co_return TarnAuthResponse{.success = true, .userId = _authID, .token = _authToken};
  }

  const auto reply = co_await _apiClient->Alias(alias);
  const TarnAuthResponse response = TarnAuthResponse::From(reply);
  if (!response.success) {
    TarnLog::Error(
        fmt::format("Alias - Alias failed, _authID:{}. Response: {}", _authID.value_or(""), Describe(reply)));
    co_return response;
  }

  // Compared before AdoptIdentity overwrites _authID, after which the two would be equal and the
  // change would go unnoticed.
  const bool hasMoved = response.userId != _authID;
  AdoptIdentity(response);
  if (hasMoved) OnAuthIDChangedAfterAlias.Raise(response.userId.value_or(""));
  SavedAliases.push_back(alias);
  _dataCacheLocal->SetObject(SAVED_ALIASES, SavedAliases);
  co_return response;
}

/// The back end's own words may quote the token that was sent.
std::string TarnLogin::Describe(const Networking::TarnApiResponse<AuthResponse>& reply) const {
  return Networking::MaskSentToken(reply.ToString(), _authToken.value_or(""));
}

// Call it only with a successful response, which is sure to have an id and a token that are not
// empty; a failed one could replace a good identity with nothing.
void TarnLogin::AdoptIdentity(const TarnAuthResponse& response) {
  _authToken = response.token;
  _authID = response.userId;
  SaveAuthToken();
  SaveAuthID();
}

void TarnLogin::SaveAuthID() {
  _dataCacheLocal->SetString(AUTH_ID, _authID.value_or(""));
  _analytics->SetUserProperty(std::string(ANALYTICS_ATTRIBUTE_AUTH_ID), _authID);
}

void TarnLogin::SaveAuthToken() { _dataCacheLocal->SetString(AUTH_TOKEN, _authToken.value_or("")); }

// Clears memory and cache together, so that the next ReadAuthVariables finds no id and takes the
// device identifier.
void TarnLogin::ClearID() {
  _authID.reset();
  _dataCacheLocal->DeleteKey(AUTH_ID);
  _dataCacheLocal->Save();
}

// Leaves the id in place, so the next Auth requests a new token for it.
void TarnLogin::ClearToken() {
  _authToken.reset();
  _dataCacheLocal->DeleteKey(AUTH_TOKEN);
  _dataCacheLocal->Save();
}

bool TarnLogin::IsThirdPartyLoginMethodEnabled(ThirdPartyLoginMethod method) {
  // Each method is a bit in the settings' mask: a mask of 5 (4 + 1) enables the methods valued 1
  // and 4, but not the one valued 2.
  return (TarnLoginSettings::Instance()->AvailableThirdPartyLoginMethods() & static_cast<unsigned>(method)) != 0;
}

Task<bool> TarnLogin::LoginThirdParty(ThirdPartyLoginMethod method, bool autoAlias) {
  const LoginNativeResult result = co_await LoginNative(method);
  // A login made earlier answers true without a new alias, and a failed one answers false.
  if (result != LoginNativeResult::Success) co_return result == LoginNativeResult::AlreadyLoggedIn;
  if (!User) co_return false;

  // The alias's own outcome is not passed on: true speaks for the platform login alone.
  if (autoAlias) co_await Alias(User->id);
  co_return true;
}

Task<TarnLogin::LoginNativeResult> TarnLogin::LoginNative(ThirdPartyLoginMethod method) {
  // An answer given at once stays in place, so later calls get it without asking the platform again.
  if (_loginTcs) return _loginTcs->GetTask();
  // This copy shares its state with the member, so the task can still be returned if the callback
  // below runs at once and empties _loginTcs.
  const TaskCompletionSource<LoginNativeResult> login = _loginTcs.emplace();

  if (User) {
    _dataCacheLocal->SetBool(LOGGED_IN_THIRD_PARTY, true);
    login.SetResult(LoginNativeResult::AlreadyLoggedIn);
  } else if (!IsThirdPartyLoginMethodEnabled(method)) {
    TarnLog::Error(fmt::format("SubLoginNative - {} not enabled !", EnumName(method)));
    _dataCacheLocal->SetBool(LOGGED_IN_THIRD_PARTY, false);
    login.SetResult(LoginNativeResult::Failed);
  } else {
    Sdk::SocialLogin& social = Sdk::GetSocialLogin();
    if (method == ThirdPartyLoginMethod::GooglePlayServices) {
      social.EnablePlayGamesDebugLog();
      social.ActivatePlayGames();
    }
    social.Authenticate([self = Ref<TarnLogin>(this)](bool success, const std::string& information) {
      // The platform may answer late, so the Ref is tested before the service is used.
      if (self) self->OnNativeAuthentication(success, information);
    });
  }
  return login.GetTask();
}

void TarnLogin::OnNativeAuthentication(bool success, const std::string& information) {
  Sdk::SocialLogin& social = Sdk::GetSocialLogin();
  const Sdk::SocialUser& user = social.LocalUser();
  // A reported success still fails if the user cannot stand for a player. After a failure the
  // information is the reason even when empty, since having a reason at all is what marks the
  // failure.
  const std::optional<std::string> reason = success ? FlawOf(user) : information;
  _dataCacheLocal->SetBool(LOGGED_IN_THIRD_PARTY, !reason);

  if (reason) {
    TarnLog::Error("SubLoginNative - Failed, info: " + *reason);
    OnThirdPartyLoginError.RaiseGuarded(*reason);
    _analytics->SendEvent("login_native_error", Analytics::DEFAULT_VALUE, {{"reason", reason}, {"item_id", user.id}});
  } else {
    // User is filled before the pending login is settled, because LoginThirdParty reads its id for
    // the alias as soon as it resumes.
    OnThirdPartyLoginSuccess.RaiseGuarded(User.emplace(TarnUser{user.authenticated, user.id, user.userName, &social}));
    _analytics->SetUserProperty(std::string(ANALYTICS_ATTRIBUTE_NATIVE_LOGIN_ID), user.id);
  }
  // The member is emptied before the result is set, so a caller that resumes and tries again
  // starts a new login instead of getting this finished one.
  if (const auto login = std::exchange(_loginTcs, std::nullopt)) {
    login->SetResult(reason ? LoginNativeResult::Failed : LoginNativeResult::Success);
  }
}

}  // namespace Tarnic::TarnicLogin
