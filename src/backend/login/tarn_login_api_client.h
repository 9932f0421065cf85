#pragma once

#include <string>

#include "backend/login/tarn_auth_response.h"
#include "backend/networking/tarn_api_client.h"

namespace Tarnic::TarnicLogin {

/// The routes of the login back end.
class TarnLoginAPIClient final : public Networking::TarnApiClient {
 public:
  using AuthReply = Networking::TarnApiResponse<AuthResponse>;
  using TimestampResponse = Networking::TimestampData;

  TarnLoginAPIClient(Ref<Analytics::AnalyticsService> analytics, Ref<AppId::ApplicationIdService> applicationId,
                     Ref<DataCacheLocalNS::DataCacheLocal> dataCache, std::string baseUrl)
      : TarnApiClient(std::move(analytics), std::move(applicationId), std::move(dataCache)),
        _baseUrl(std::move(baseUrl)) {}

  [[nodiscard]] std::string BaseUrl() const override { return _baseUrl; }

  Task<AuthReply> Auth(std::string authId) {
    return SendRequest<AuthResponse>(Networking::AuthType::SIGNED, "player/login", BodyOf("id", std::move(authId)));
  }
  Task<AuthReply> Alias(std::string alias) {
    return SendRequest<AuthResponse>(Networking::AuthType::PLAYER, "alias/setup", BodyOf("alias", std::move(alias)));
  }
  Task<Networking::TarnApiResponse<TimestampResponse>> GetTS() {
    return SendRequest<TimestampResponse>(Networking::AuthType::PUBLIC, "timestamp");
  }

 private:
  Networking::PooledFields BodyOf(std::string name, std::string value) {
    Networking::PooledFields body = GetRequestBody();
    body->Set(std::move(name), std::move(value));
    return body;
  }

  std::string _baseUrl;
};

}  // namespace Tarnic::TarnicLogin
