#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "local_backend/server/messages.h"

namespace httplib {
class Server;
}

namespace LocalBackend {

/// HTTP on a loopback port, with one handler for every request.
class HttpServer {
 public:
  enum class Delivery { Whole, CutShort, Nothing };
  struct Answer {
    Reply reply;
    Delivery delivery = Delivery::Whole;
  };
  /// Called on the server's threads, several at a time.
  using Handler = std::function<Answer(Request)>;

  /// Takes the port, or any free one for 0. Throws when it cannot.
  explicit HttpServer(int port);
  /// Waits for the handlers that are running.
  ~HttpServer();

  void Serve(Handler handler);
  /// "http://127.0.0.1:<port>".
  [[nodiscard]] const std::string& Url() const { return _url; }

 private:
  std::unique_ptr<httplib::Server> _server;
  std::string _url;
  std::thread _listener;
};

}  // namespace LocalBackend
