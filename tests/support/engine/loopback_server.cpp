/*
 * Answers HTTP or HTTPS requests on a loopback port from handlers that a test sets by path. A
 * listener thread runs httplib, whose handler turns each request into a `ServedRequest` and passes
 * it to `State::Serve`. That records it, waits while its path is held, and then runs the route.
 * The test's thread and the server's threads meet in `State`, under one mutex.
 */
#include "support/engine/loopback_server.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <httplib.h>
#include <openssl/ec.h>
#include <openssl/x509.h>

namespace Testing {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr int kNotFound = 404;

// httplib puts the query and URL-encoded form fields into `params` and multipart parts into
// `files`; both end up in `fields`.
ServedRequest Describe(const httplib::Request& request) {
  ServedRequest served{request.method, request.path, request.target, {}, request.body, {}};
  for (const auto& [name, value] : request.headers) served.headers.Set(name, value);
  for (const auto& [name, value] : request.params) served.fields.Set(name, value);
  for (const auto& [name, part] : request.files) served.fields.Set(name, part.content);
  return served;
}

std::unique_ptr<httplib::Server> NewSelfSignedServer() {
  constexpr long kValidSeconds = 3600;
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
  // An issuer equal to the subject, signed with the certificate's own key, is what makes it
  // self-signed.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kValidSeconds);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValidSeconds);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  // OpenSSL counts references to the certificate and the key, so the ones held here can go on
  // return.
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
  ServedReply Serve(const ServedRequest& request) {
    std::unique_lock lock(mutex);
    requests.push_back(request);
    // The request is recorded before this wait, so a test can see that a held one has arrived.
    // Waiting gives up the mutex, which lets `Release` and other requests in.
    released.wait(lock, [&] { return !held.contains(request.path); });
    const auto route = routes.find(request.path);
    // The handler runs with the mutex locked, which is why handlers run one at a time.
    return route == routes.end() ? ServedReply{kNotFound} : route->second(request);
  }

  Scheme scheme = Scheme::Http;
  std::unique_ptr<httplib::Server> server;
  std::thread listener;
  int port = 0;

  std::recursive_mutex mutex;  // a handler may change routes or look at earlier requests
  // The plain `std::condition_variable` works only with `std::mutex`, not with a recursive one.
  std::condition_variable_any released;
  std::map<std::string, Handler> routes;
  std::set<std::string> held;
  std::vector<ServedRequest> requests;
};

std::string ServedRequest::Header(std::string_view name) const {
  return Engine::FindHeader(headers, name).value_or("");
}

LoopbackServer::LoopbackServer(Scheme scheme) : _state(std::make_unique<State>()) {
  _state->scheme = scheme;
  _state->server = scheme == Scheme::Http ? std::make_unique<httplib::Server>() : NewSelfSignedServer();
  // The raw pointer stays valid because the destructor joins the listener before `_state` is
  // freed.
  const httplib::Server::Handler serve = [state = _state.get()](const httplib::Request& in, httplib::Response& out) {
    ServedReply reply = state->Serve(Describe(in));
    out.status = reply.status;
    out.body = std::move(reply.body);
    for (const auto& [name, value] : reply.headers) out.set_header(name, value);
  };
  httplib::Server& server = *_state->server;
  server.Get(".*", serve).Post(".*", serve).Delete(".*", serve);
  server.set_keep_alive_max_count(1);  // an idle connection would hold up the server's stop
  _state->port = server.bind_to_any_port(kHost);
  if (_state->port < 0) throw std::runtime_error("No loopback port is free.");
  // The port is bound already, so `Url` is right from here on. The loop below waits for the server
  // to run, as a `stop` before that could be lost and leave the destructor's `join` hanging.
  _state->listener = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    const std::scoped_lock lock(_state->mutex);
    // Held requests must be let go before the join, which would otherwise wait for them forever.
    // Without routes they answer 404 and call no handler, whose captures may be gone by now.
    _state->held.clear();
    _state->routes.clear();
  }
  _state->released.notify_all();
  _state->server->stop();
  _state->listener.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
  return (_state->scheme == Scheme::Http ? "http://" : "https://") + std::string(kHost) + ":" +
         std::to_string(_state->port) + std::string(path);
}

void LoopbackServer::On(const std::string& path, Handler handler) {
  const std::scoped_lock lock(_state->mutex);
  _state->routes[path] = std::move(handler);
}

void LoopbackServer::Reply(const std::string& path, ServedReply reply) {
  On(path, [reply = std::move(reply)](const ServedRequest&) { return reply; });
}

void LoopbackServer::Hold(const std::string& path) {
  const std::scoped_lock lock(_state->mutex);
  _state->held.insert(path);
}

void LoopbackServer::Release(const std::string& path) {
  const std::scoped_lock lock(_state->mutex);
  _state->held.erase(path);
  // Requests for different paths wait on the same condition, so all are woken and each checks its
  // own path again.
  _state->released.notify_all();
}

std::vector<ServedRequest> LoopbackServer::Requests(std::string_view path) const {
  const std::scoped_lock lock(_state->mutex);
  std::vector<ServedRequest> requests = _state->requests;
  if (!path.empty()) std::erase_if(requests, [&](const ServedRequest& request) { return request.path != path; });
  return requests;
}

}  // namespace Testing
