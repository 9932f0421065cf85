#include "backend/networking/abstract_api_client.h"

#include <algorithm>

#include "engine/core/type_name.h"
#include "framework/tasks/web_request_await_extensions.h"

namespace Tarnic::Networking {
namespace {

constexpr std::string_view kFormContentType = "application/x-www-form-urlencoded";

}  // namespace

std::string Url::Trim(std::string url) {
  while (url.ends_with(PathSeparator)) url.pop_back();
  return url;
}

AbstractApiClient::~AbstractApiClient() {
  EndLifetime();
  CancelPendingRequests();
}

std::string AbstractApiClient::Name() const {
  const std::string fullName = DottedTypeName(typeid(*this));
  return fullName.substr(fullName.rfind('.') + 1);
}

Task<WebRequestPtr> AbstractApiClient::SendRequest(HttpRequest request) {
  request.timeoutSeconds = Timeout;
  const WebRequestPtr sent = WebRequest::Send(std::move(request));
  _requests.push_back(sent);
  co_return co_await WebRequestAwaiter(sent);
}

Task<WebRequestPtr> AbstractApiClient::SendGetRequest(std::string uri) {
  return SendRequest(HttpRequest::Get(std::move(uri)));
}

Task<WebRequestPtr> AbstractApiClient::SendPostRequest(std::string uri, PooledFields body, PooledFields headers) {
  std::string form;
  if (body) {
    body->RemoveIf([](const std::string& /*name*/, const std::string& value) { return value.empty(); });
    form = EncodeForm(*body);
    ReturnRequestBody(std::move(body));
  }
  return SendPostRequest(std::move(uri), std::move(form), std::move(headers), kFormContentType);
}

Task<WebRequestPtr> AbstractApiClient::SendPostRequest(std::string uri, std::string json, PooledFields headers) {
  return SendPostRequest(std::move(uri), std::move(json), std::move(headers), "application/json");
}

Task<WebRequestPtr> AbstractApiClient::SendPostRequest(std::string uri, std::string bytes, PooledFields headers,
                                                       std::string_view contentType) {
  HttpRequest request = HttpRequest::Post(std::move(uri), std::move(bytes),
                                          std::string(contentType.empty() ? kFormContentType : contentType));
  if (headers) {
    for (const auto& [name, value] : *headers) request.headers.Set(name, value);
    ReturnRequestHeader(std::move(headers));
  }
  return SendRequest(std::move(request));
}

Task<std::optional<std::string>> AbstractApiClient::DownloadText(std::string uri) {
  const WebRequestPtr request = co_await SendGetRequest(std::move(uri));
  const bool succeeded = !IsDisposed(request) && request->Response().Succeeded();
  DisposeRequest(request);
  co_return succeeded ? std::optional(request->Response().body) : std::nullopt;
}

void AbstractApiClient::CancelPendingRequests() {
  for (const WebRequestPtr& request : std::exchange(_requests, {})) request->Abort();
}

void AbstractApiClient::DisposeRequest(const WebRequestPtr& request) {
  request->Abort();
  std::erase(_requests, request);
}

bool AbstractApiClient::IsDisposed(const WebRequestPtr& request) const {
  return std::ranges::find(_requests, request) == _requests.end();
}

}  // namespace Tarnic::Networking
