#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/enum_names.h"
#include "engine/data/ordered_map.h"

namespace Engine {

enum class HttpMethod { Get, Post, Delete };

/// How a transfer stands. A status below 400, 304 among them, is a success, and one from 400 a protocol error. No
/// reply, a time-out and an abort are connection errors; a reply that is too large is a data processing error.
enum class HttpResult { InProgress = 0, Success = 1, ConnectionError = 2, ProtocolError = 3, DataProcessingError = 4 };
ENUM_NAMES(HttpResult, InProgress, Success, ConnectionError, ProtocolError, DataProcessingError)

/// Named texts in order: headers, form fields, query parameters.
using HttpFields = OrderedMap<std::string, std::string>;

/// The header's value, whatever the letter case of its name.
[[nodiscard]] std::optional<std::string> FindHeader(const HttpFields& headers, std::string_view name);

/// "a=1&b=two+words", and back.
[[nodiscard]] std::string EncodeForm(const HttpFields& fields);
[[nodiscard]] HttpFields DecodeForm(std::string_view text);

/// What to send. No cookies are ever stored or sent.
struct HttpRequest {
  static constexpr std::size_t kDefaultMaxReplyBytes = std::size_t{16} << 20U;

  [[nodiscard]] static HttpRequest Get(std::string url);
  [[nodiscard]] static HttpRequest Delete(std::string url);
  /// An empty body is sent without a content type.
  [[nodiscard]] static HttpRequest Post(std::string url, std::string body, std::string contentType);
  [[nodiscard]] static HttpRequest PostForm(std::string url, const HttpFields& fields);
  [[nodiscard]] static HttpRequest PostMultipart(std::string url, HttpFields parts);

  HttpMethod method = HttpMethod::Get;
  std::string url;
  HttpFields headers;
  std::string body;
  /// The text parts of a multipart form, sent in place of `body` when there are any.
  HttpFields parts;
  /// In real time, for the whole transfer; 0 for no limit.
  double timeoutSeconds = 0;
  std::size_t maxReplyBytes = kDefaultMaxReplyBytes;
};

/// What came back.
struct HttpResponse {
  [[nodiscard]] bool Succeeded() const { return result == HttpResult::Success; }
  [[nodiscard]] std::optional<std::string> Header(std::string_view name) const { return FindHeader(headers, name); }

  HttpResult result = HttpResult::InProgress;
  /// The HTTP status; 0 when no reply came.
  int status = 0;
  HttpFields headers;
  std::string body;
  /// Empty on success; else "HTTP/1.1 404 Not Found", "Request timeout", "Request aborted" or the transport's words.
  std::string error;
};

}  // namespace Engine
