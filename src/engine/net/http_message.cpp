/*
 * Fills in requests, finds headers, and converts fields to and from form text. PostForm builds on
 * EncodeForm and Post, while multipart requests keep their parts apart until they are sent.
 * Addresses and header texts are taken as given.
 */
#include "engine/net/http_message.h"

#include "engine/data/text.h"

namespace Engine {
namespace {

HttpRequest MakeRequest(HttpMethod method, std::string url) {
  HttpRequest request;
  request.method = method;
  request.url = std::move(url);
  return request;
}

}  // namespace

std::optional<std::string> FindHeader(const HttpFields& headers, std::string_view name) {
  for (const auto& [key, value] : headers) {
    if (Text::EqualsIgnoreCase(key, name)) return value;
  }
  return std::nullopt;
}

std::string EncodeForm(const HttpFields& fields) {
  std::vector<std::string> pairs;
  // Escaping before joining keeps a separator inside a name or value apart from those added here.
  for (const auto& [key, value] : fields) pairs.push_back(Text::EscapeUrl(key) + "=" + Text::EscapeUrl(value));
  return Text::Join(pairs, "&");
}

HttpFields DecodeForm(std::string_view text) {
  HttpFields fields;
  for (const std::string& pair : Text::Split(text, '&', Text::EmptyPieces::Drop)) {
    // Only the first sign splits: "a=b=c" gives a the value "b=c", and a bare "a" gets an empty
    // value.
    const std::size_t equals = pair.find('=');
    fields.Set(Text::UnescapeUrl(pair.substr(0, equals)),
               equals == std::string::npos ? "" : Text::UnescapeUrl(pair.substr(equals + 1)));
  }
  return fields;
}

HttpRequest HttpRequest::Get(std::string url) { return MakeRequest(HttpMethod::Get, std::move(url)); }

HttpRequest HttpRequest::Delete(std::string url) { return MakeRequest(HttpMethod::Delete, std::move(url)); }

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
  HttpRequest request = MakeRequest(HttpMethod::Post, std::move(url));
  // The body has to be tested before it is moved away below.
  if (!body.empty()) request.headers.Set("Content-Type", std::move(contentType));
  request.body = std::move(body);
  return request;
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& fields) {
  return Post(std::move(url), EncodeForm(fields), "application/x-www-form-urlencoded");
}

// No content type is set, because it has to name the boundary, which is chosen on sending.
HttpRequest HttpRequest::PostMultipart(std::string url, HttpFields parts) {
  HttpRequest request = MakeRequest(HttpMethod::Post, std::move(url));
  request.parts = std::move(parts);
  return request;
}

}  // namespace Engine
