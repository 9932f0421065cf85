#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/web_request.h"
#include "framework/pooling/collection_pools.h"
#include "framework/prelude.h"

namespace Tarnic::Networking {

namespace Url {
inline constexpr char PathSeparator = '/';

/// The address without its closing separators.
[[nodiscard]] std::string Trim(std::string url);
}  // namespace Url

using DictionaryProvider = Pooling::DictPool<std::string, std::string>;
/// A borrowed body or set of headers, or null. A send gives it back to its pool.
using PooledFields = DictionaryProvider::Item;
using WebRequestPtr = std::shared_ptr<WebRequest>;

/// The base of every HTTP client: one time-out, pooled dictionaries, and the list of requests in flight.
/// Destroying a client aborts its requests and cancels its tasks. Main thread only.
class AbstractApiClient : public Owner {
 public:
  static constexpr int DEFAULT_TIMEOUT = 5;
  static constexpr std::size_t DEFAULT_CAPACITY = 16;

  ~AbstractApiClient() override;

  /// The class's own name, without its namespace.
  [[nodiscard]] std::string Name() const;
  /// Every send that is waiting resumes, later, and finds its request disposed.
  void CancelPendingRequests();

  /// In seconds, for each request.
  int Timeout = DEFAULT_TIMEOUT;

 protected:
  AbstractApiClient() = default;

  // Each send answers the finished request whatever its outcome; release it with `DisposeRequest`.
  Task<WebRequestPtr> SendRequest(HttpRequest request);
  Task<WebRequestPtr> SendGetRequest(std::string uri);
  /// A form, without its empty fields.
  Task<WebRequestPtr> SendPostRequest(std::string uri, PooledFields body, PooledFields headers = nullptr);
  Task<WebRequestPtr> SendPostRequest(std::string uri, std::string json, PooledFields headers = nullptr);
  Task<WebRequestPtr> SendPostRequest(std::string uri, std::string bytes, PooledFields headers,
                                      std::string_view contentType);
  /// One GET, released again: the reply's text, or nothing after any failure.
  Task<std::optional<std::string>> DownloadText(std::string uri);

  void DisposeRequest(const WebRequestPtr& request);
  /// Whether it has been released or cancelled.
  [[nodiscard]] bool IsDisposed(const WebRequestPtr& request) const;

  [[nodiscard]] PooledFields GetRequestBody() { return _requestBodyCache.GetOne(); }
  void ReturnRequestBody(PooledFields body) { _requestBodyCache.ReturnOne(std::move(body)); }
  [[nodiscard]] PooledFields GetRequestHeader() { return _requestHeaderCache.GetOne(); }
  void ReturnRequestHeader(PooledFields headers) { _requestHeaderCache.ReturnOne(std::move(headers)); }

 private:
  std::vector<WebRequestPtr> _requests;
  DictionaryProvider _requestBodyCache{DEFAULT_CAPACITY};
  DictionaryProvider _requestHeaderCache{DEFAULT_CAPACITY};
};

}  // namespace Tarnic::Networking
