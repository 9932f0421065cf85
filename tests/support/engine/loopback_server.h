#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/http_message.h"

namespace Testing {

/// A request as the server saw it.
struct ServedRequest {
  std::string method;
  std::string path;
  /// The path and query as they were sent.
  std::string target;
  Engine::HttpFields headers;
  std::string body;
  /// The query, and the fields of a form or multipart body, decoded.
  Engine::HttpFields fields;

  /// The header's value, or the empty text.
  [[nodiscard]] std::string Header(std::string_view name) const;
};

struct ServedReply {
  int status = 200;
  std::string body = {};
  Engine::HttpFields headers = {};
};

/// A real HTTP server on a free loopback port. It records every request; a path without a route answers 404.
class LoopbackServer {
 public:
  /// Runs on one of the server's threads, one handler at a time.
  using Handler = std::function<ServedReply(const ServedRequest&)>;

  enum class Scheme {
    Http,
    SelfSignedHttps,  ///< with a certificate for its own address that nobody vouches for
  };

  explicit LoopbackServer(Scheme scheme = Scheme::Http);
  ~LoopbackServer();

  /// An address on which nothing listens, so that connecting fails at once.
  [[nodiscard]] static std::string DeadUrl() { return "http://127.0.0.1:1"; }
  [[nodiscard]] std::string Url(std::string_view path = {}) const;

  /// Sets or replaces the route of a path, for every method.
  void On(const std::string& path, Handler handler);
  void Reply(const std::string& path, ServedReply reply);
  /// Makes requests for the path wait, unanswered, until `Release`.
  void Hold(const std::string& path);
  void Release(const std::string& path);

  /// The requests so far, held ones included: all of them, or those for one path.
  [[nodiscard]] std::vector<ServedRequest> Requests(std::string_view path = {}) const;

 private:
  struct State;

  std::unique_ptr<State> _state;
};

}  // namespace Testing
