/*
 * Prepares a libcurl handle for one request and turns its outcome into an HttpResponse. The
 * constructor sets the options; while the transfer runs, libcurl calls OnHeaderLine and
 * OnBodyBytes, which collect the reply, and TakeResponse moves it out at the end, so it serves one
 * call. The handle keeps pointers to this object, its body and its header list, so all of them
 * must stay in place until the transfer is over. Refusal is a separate check that the constructor
 * does not run.
 */
#include "engine/net/http_transfer.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cmath>

#include "engine/data/numbers.h"
#include "engine/data/text.h"

namespace Engine {
namespace {

constexpr long kMaxRedirects = 8;
constexpr long kFirstErrorStatus = 400;
constexpr std::size_t kMaxHeaders = 256;

// The explicit length of 3 makes the search include the NUL, where a C string would end.
bool HasLineBreakOrNul(std::string_view text) { return text.find_first_of("\r\n\0", 0, 3) != std::string_view::npos; }

/// The host of a well-formed http or https address.
std::optional<std::string> HostOf(const std::string& url) {
  if (!Text::StartsWithIgnoreCase(url, "http://") && !Text::StartsWithIgnoreCase(url, "https://")) return std::nullopt;
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
  char* host = nullptr;
  // c_str() would end at a NUL, so the parser might see less than the whole text; hence the test
  // before it.
  if (HasLineBreakOrNul(url) || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
    return std::nullopt;
  }
  // The temporary owner frees libcurl's string only after the result has been copied from it.
  return std::unique_ptr<char, void (*)(void*)>(host, curl_free).get();
}

// Takes the whole 127 block: 0x7F000001 shifted right by 24 bits is 0x7F.
bool IsLoopback(in_addr address) { return ntohl(address.s_addr) >> 24U == IN_LOOPBACKNET; }

// Names are not looked up, so of these only localhost counts. libcurl gives an IPv6 host with its
// brackets.
bool IsLoopback(const std::string& host) {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return IsLoopback(address);
  return Text::EqualsIgnoreCase(host, "localhost") || host == "[::1]";
}

/// Keeps a redirect from leading off the machine.
curl_socket_t OpenLoopbackSocket(void* /*context*/, curlsocktype /*purpose*/, curl_sockaddr* peer) {
  const void* address = &peer->addr;
  const bool isLoopback = peer->family == AF_INET
                              ? IsLoopback(static_cast<const sockaddr_in*>(address)->sin_addr)
                              : IN6_IS_ADDR_LOOPBACK(&static_cast<const sockaddr_in6*>(address)->sin6_addr);
  // Judges the address after name look-up, for each connection opened. The bad socket makes
  // libcurl give up on that connection.
  return isLoopback ? socket(peer->family, peer->socktype | SOCK_CLOEXEC, peer->protocol) : CURL_SOCKET_BAD;
}

}  // namespace

// Answers why the request must not be sent, or nothing when it may be.
std::optional<std::string> HttpTransfer::Refusal(const HttpRequest& request, HttpReach reach) {
  const auto host = HostOf(request.url);
  if (!host) return "Malformed URL";
  if (reach == HttpReach::LoopbackOnly && !IsLoopback(*host)) return "Cannot connect to destination host";
  for (const auto& [name, value] : request.headers) {
    // A line break would end the header early and start another line in the request.
    if (HasLineBreakOrNul(name) || HasLineBreakOrNul(value)) return "Malformed request header";
  }
  return std::nullopt;
}

HttpTransfer::HttpTransfer(HttpRequest request, HttpReach reach) : _request(std::move(request)) {
  SetRoute(reach);
  SetHeaders();
  SetBody();
  Set(CURLOPT_NOSIGNAL, 1L);
  Set(CURLOPT_QUICK_EXIT, 1L);  // an abort does not wait for a slow name look-up
  // Rounded up, because libcurl takes 0 as no limit: 0.0004 seconds becomes 1 ms instead of 0.
  // Negative times become 0.
  Set(CURLOPT_TIMEOUT_MS, long{SaturatingCast<int>(std::ceil(std::max(_request.timeoutSeconds, 0.0) * 1000))});
  Set(CURLOPT_ACCEPT_ENCODING, "");
  Set(CURLOPT_HEADERFUNCTION, &OnHeaderLine);
  Set(CURLOPT_HEADERDATA, this);
  Set(CURLOPT_WRITEFUNCTION, &OnBodyBytes);
  Set(CURLOPT_WRITEDATA, this);
}

// curl_easy_setopt is variadic and converts nothing, so T must be exactly the type the option
// expects, hence 1L and not 1.
template <class T>
void HttpTransfer::Set(CURLoption option, T value) {
  curl_easy_setopt(Handle(), option, value);
}

void HttpTransfer::SetRoute(HttpReach reach) {
  Set(CURLOPT_URL, _request.url.c_str());
  Set(CURLOPT_PROTOCOLS_STR, "http,https");
  Set(CURLOPT_FOLLOWLOCATION, 1L);
  Set(CURLOPT_MAXREDIRS, kMaxRedirects);
  // A request that starts on https cannot be redirected to plain http.
  Set(CURLOPT_REDIR_PROTOCOLS_STR, Text::StartsWithIgnoreCase(_request.url, "https") ? "https" : "http,https");
  if (IsLoopback(HostOf(_request.url).value_or(""))) Set(CURLOPT_PROXY, "");
  if (reach == HttpReach::LoopbackOnly) Set(CURLOPT_OPENSOCKETFUNCTION, &OpenLoopbackSocket);
}

void HttpTransfer::SetHeaders() {
  const auto add = [this](const std::string& line) {
    // Appending may return a new head, so the list is released to libcurl and its answer owned
    // again.
    _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
  };
  // libcurl sends "Name;" as a header with an empty value, whereas "Name:" would remove it.
  for (const auto& [name, value] : _request.headers) add(value.empty() ? name + ";" : name + ": " + value);

  // A name with nothing after it keeps the library from adding that header by itself.
  add("Expect:");
  // Left alone for multipart, where libcurl writes the type along with its boundary.
  if (_request.parts.empty() && !FindHeader(_request.headers, "Content-Type")) add("Content-Type:");
  Set(CURLOPT_HTTPHEADER, _headers.get());
}

void HttpTransfer::SetBody() {
  // Body options would turn the request into a POST, so a GET ignores body and parts.
  if (_request.method == HttpMethod::Get) return;
  // Replaces only the method's name; a body can still be attached below.
  if (_request.method == HttpMethod::Delete) Set(CURLOPT_CUSTOMREQUEST, "DELETE");

  if (!_request.parts.empty()) {
    _parts.reset(curl_mime_init(Handle()));
    for (const auto& [name, text] : _request.parts) {
      curl_mimepart* part = curl_mime_addpart(_parts.get());
      curl_mime_name(part, name.c_str());
      curl_mime_data(part, text.data(), text.size());
    }
    Set(CURLOPT_MIMEPOST, _parts.get());
  } else if (_request.method == HttpMethod::Post || !_request.body.empty()) {
    // An empty POST comes here too and is sent with length 0. The explicit size lets the body
    // contain NULs, and libcurl reads it from _request without copying it.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
    Set(CURLOPT_POSTFIELDS, _request.body.data());
  }
}

// Gets one header line per call. Returning anything but `count` makes libcurl stop with a write
// error.
std::size_t HttpTransfer::OnHeaderLine(char* bytes, std::size_t /*size*/, std::size_t count, HttpTransfer* transfer) {
  const std::string_view line = Text::Trim({bytes, count});
  HttpFields& headers = transfer->_response.headers;
  if (line.starts_with("HTTP/")) {  // each reply along a redirect starts afresh
    transfer->_statusLine = line;
    headers.clear();
  } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
    // Lines without a colon, such as the blank one that ends the headers, are passed over.
    headers.Set(std::string(line.substr(0, colon)), std::string(Text::Trim(line.substr(colon + 1))));
  }
  return headers.size() <= kMaxHeaders ? count : 0;
}

std::size_t HttpTransfer::OnBodyBytes(char* bytes, std::size_t /*size*/, std::size_t count, HttpTransfer* transfer) {
  std::string& body = transfer->_response.body;
  // A piece that would cross the limit is refused whole; a body of exactly the limit passes.
  if (body.size() + count > transfer->_request.maxReplyBytes) return 0;
  body.append(bytes, count);
  return count;
}

// Failures of the transfer drop the headers and body received so far but keep the status, which is
// 0 if no reply came.
HttpResponse HttpTransfer::TakeResponse(CURLcode code) {
  long status = 0;
  curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
  const auto failure = [&](HttpResult result, std::string error) {
    return HttpResponse{.result = result, .status = static_cast<int>(status), .error = std::move(error)};
  };
  switch (code) {
    case CURLE_OK: break;
    // Both callbacks end up here, so too many headers are also reported as a reply that is too
    // large.
    case CURLE_WRITE_ERROR: return failure(HttpResult::DataProcessingError, "The reply is too large");
    case CURLE_BAD_CONTENT_ENCODING: return failure(HttpResult::DataProcessingError, curl_easy_strerror(code));
    case CURLE_OPERATION_TIMEDOUT: return failure(HttpResult::ConnectionError, "Request timeout");
    default: return failure(HttpResult::ConnectionError, curl_easy_strerror(code));
  }
  _response.status = static_cast<int>(status);
  // A 404 keeps its headers and body, and its status line becomes the error.
  _response.result = status < kFirstErrorStatus ? HttpResult::Success : HttpResult::ProtocolError;
  if (!_response.Succeeded()) _response.error = _statusLine;
  return std::move(_response);
}

}  // namespace Engine
