#pragma once

#include <memory>
#include <optional>
#include <string>

#include <curl/curl.h>

#include "engine/net/http_message.h"

namespace Engine {

enum class HttpReach { Anywhere, LoopbackOnly };

/// One request as the HTTP library runs it, and the reply that it gathers. Internal to this folder.
class HttpTransfer {
 public:
  /// Why the request cannot be sent at all, if so.
  [[nodiscard]] static std::optional<std::string> Refusal(const HttpRequest& request, HttpReach reach);

  HttpTransfer(HttpRequest request, HttpReach reach);
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  [[nodiscard]] CURL* Handle() const { return _handle.get(); }
  /// The response, once the library has ended the transfer with that code.
  [[nodiscard]] HttpResponse TakeResponse(CURLcode code);

 private:
  template <class T>
  void Set(CURLoption option, T value);
  void SetRoute(HttpReach reach);
  void SetHeaders();
  void SetBody();
  static std::size_t OnHeaderLine(char* bytes, std::size_t size, std::size_t count, HttpTransfer* transfer);
  static std::size_t OnBodyBytes(char* bytes, std::size_t size, std::size_t count, HttpTransfer* transfer);

  HttpRequest _request;
  HttpResponse _response;
  std::string _statusLine;
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, curl_slist_free_all};
  std::unique_ptr<curl_mime, void (*)(curl_mime*)> _parts{nullptr, curl_mime_free};
  std::unique_ptr<CURL, void (*)(CURL*)> _handle{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace Engine
