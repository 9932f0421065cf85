#include "reporting/tarnalytics/pub_sub/google_json_web_token.h"

#include "backend/networking/basic_api_client.h"
#include "engine/core/threads.h"
#include "engine/data/rsa_key.h"
#include "engine/io/files.h"
#include "engine/platform/platform.h"
#include "reporting/tarnalytics/pub_sub/pub_sub_settings.h"

namespace Tarnic::Tarnalytics::GoogleJsonWebToken {
namespace {

/// Ours to choose: the lifetime that the endpoint answers is not read.
constexpr std::int64_t kTokenLifeSeconds = 3300;

struct ServiceAccount {
  std::optional<RsaKey> certificate;
  Networking::BasicApiClient apiClient;
};

struct AccessTokenResponse {
  std::optional<std::string> access_token;
  JSON_FIELDS(access_token)
};

std::optional<RsaKey> ReadKeyFile(const std::filesystem::path& file, const std::string& password) {
  try {
    return RsaKey::FromPkcs12(Files::Read(file).value_or(""), password);
  } catch (const IoError&) {
    return std::nullopt;
  }
}

}  // namespace

Task<TokenMetaData> GetAccessToken(std::int64_t nowUtcSeconds) {
  if (!GetPlatform().Device().isNetworkReachable) co_return {};
  co_await GetCertificate();

  const std::optional<std::string> jwt = GetJwt(nowUtcSeconds);
  if (!jwt) co_return {};
  const std::string accessToken = (co_await FetchAccessToken(*jwt)).value_or("");
  if (accessToken.empty()) co_return {};
  co_return {accessToken, nowUtcSeconds + kTokenLifeSeconds};
}

Task<> GetCertificate() {
  if (Slot<ServiceAccount>().certificate) co_return;
  const auto settings = PubSubSettings::Instance();
  const auto file = Assets::FindSettingsFile("PubSubGCP/" + settings->PRIVATE_KEY_NAME);
  if (!file) co_return;

  auto key =
      co_await RunOnWorker([file, password = settings->PRIVATE_KEY_SECRET] { return ReadKeyFile(*file, password); });
  if (key) Slot<ServiceAccount>().certificate = std::move(key);
}

std::optional<std::string> GetJwt(std::int64_t nowUtcSeconds) {
  const std::optional<RsaKey>& certificate = Slot<ServiceAccount>().certificate;
  if (!certificate) return std::nullopt;

  const auto settings = PubSubSettings::Instance();
  const Json header = Json::Object{{"typ", "JWT"}, {"alg", "RS256"}};
  const Json claims = Json::Object{{"iss", settings->CLIENT_EMAIL},
                                   {"scope", settings->PUB_SUB_AUTH_URL()},
                                   {"aud", settings->G_API_TOKEN_AUTH_URL()},
                                   {"iat", nowUtcSeconds},
                                   {"exp", nowUtcSeconds + kTokenLifeSeconds}};
  const std::string signedText = Base64UrlEncode(header.Dump()) + "." + Base64UrlEncode(claims.Dump());
  const std::optional<std::string> signature = certificate->Sign(signedText);
  if (!signature) return std::nullopt;
  return signedText + "." + Base64UrlEncode(*signature);
}

Task<std::optional<std::string>> FetchAccessToken(std::string jwt) {
  Networking::BasicApiClient& client = Slot<ServiceAccount>().apiClient;
  Networking::PooledFields form = client.GetRequestBody();
  form->Set("grant_type", "urn:ietf:params:oauth:grant-type:jwt-bearer");
  form->Set("assertion", std::move(jwt));

  const auto request =
      co_await client.SendPostRequest(PubSubSettings::Instance()->G_API_TOKEN_AUTH_URL(), std::move(form));
  client.DisposeRequest(request);
  if (!request->Response().Succeeded()) co_return std::nullopt;
  co_return TryFromJsonText<AccessTokenResponse>(request->Response().body).value_or(AccessTokenResponse()).access_token;
}

}  // namespace Tarnic::Tarnalytics::GoogleJsonWebToken
