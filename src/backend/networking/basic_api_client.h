#pragma once

#include "backend/networking/abstract_api_client.h"

namespace Tarnic::Networking {

/// A client for outside endpoints:
///
///     PooledFields headers = client.GetRequestHeader();
///     headers->Set("Authorization", "Bearer " + token);
///     const WebRequestPtr request = co_await client.SendPostRequest(uri, json, std::move(headers));
///     client.DisposeRequest(request);  // its response stays readable
class BasicApiClient final : public AbstractApiClient {
 public:
  using AbstractApiClient::DisposeRequest;
  using AbstractApiClient::GetRequestBody;
  using AbstractApiClient::GetRequestHeader;
  using AbstractApiClient::SendPostRequest;
};

}  // namespace Tarnic::Networking
