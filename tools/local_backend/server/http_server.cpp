#include "local_backend/server/http_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <stdexcept>

namespace LocalBackend {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr std::size_t kThreads = 24;  // a request that is left unanswered keeps its thread
constexpr std::size_t kMaxBodyBytes = std::size_t{32} << 20U;

Request Read(const httplib::Request& in) {
  Request request{.method = in.method, .path = in.path, .target = in.target, .body = in.body};
  for (const auto& [name, value] : in.headers) request.headers.Set(name, value);
  for (const auto& [name, value] : in.params) request.fields.Set(name, value);
  for (const auto& [name, part] : in.files) request.fields.Set(name, part.content);
  return request;
}

void Write(HttpServer::Answer answer, httplib::Response& out) {
  // The library cannot hang up on one request, but a status that no client accepts ends it in the same way.
  out.status = answer.delivery == HttpServer::Delivery::Nothing ? 0 : answer.reply.status;
  for (const auto& [name, value] : answer.reply.headers) out.set_header(name, value);
  if (answer.delivery != HttpServer::Delivery::CutShort) {
    out.body = std::move(answer.reply.body);
    return;
  }
  const std::string& body = answer.reply.body;
  out.set_content_provider(body.size() + 1, "application/octet-stream",
                           [half = body.substr(0, body.size() / 2)](std::size_t, std::size_t, httplib::DataSink& sink) {
                             sink.write(half.data(), half.size());
                             return false;
                           });
}

/// In place of the library's options, which would let two servers share a port.
void AllowRestartOnPort(int socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

HttpServer::HttpServer(int port) : _server(std::make_unique<httplib::Server>()) {
  _server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  _server->set_socket_options(AllowRestartOnPort).set_tcp_nodelay(true).set_payload_max_length(kMaxBodyBytes);
  _server->set_keep_alive_max_count(1);  // an idle connection would hold up the stop

  const int bound = port == 0 ? _server->bind_to_any_port(kHost) : _server->bind_to_port(kHost, port) ? port : -1;
  if (bound < 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}.", kHost, port));
  _url = fmt::format("http://{}:{}", kHost, bound);
}

HttpServer::~HttpServer() {
  _server->stop();
  if (_listener.joinable()) _listener.join();
}

void HttpServer::Serve(Handler handler) {
  const httplib::Server::Handler serve = [handler = std::move(handler)](const auto& in, httplib::Response& out) {
    Write(handler(Read(in)), out);
  };
  _server->Get(".*", serve).Post(".*", serve).Delete(".*", serve);
  _listener = std::thread([this] { _server->listen_after_bind(); });
  while (!_server->is_running()) std::this_thread::yield();  // a stop before that would be missed
}

}  // namespace LocalBackend
