#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

#include "engine/data/enum_names.h"
#include "engine/io/file_descriptor.h"
#include "local_backend/server/http_server.h"
#include "local_backend/server/site.h"

namespace LocalBackend {

/// The ways in which a route can be made to misbehave.
enum class Fault {
  Refused,      ///< a connection error at once; the route does not run
  Silent,       ///< no answer until the fault is cleared, and then the usual one
  Slow,         ///< the usual answer, once the back end's clock has moved on by the delay
  ServerError,  ///< status 500 with an HTML page; the route does not run
  CutShort,     ///< the route runs, but the connection ends halfway through its reply
  Garbage,      ///< status 200 with bytes that mean nothing; the route does not run
};
ENUM_NAMES(Fault, Refused, Silent, Slow, ServerError, CutShort, Garbage)

/// A stand-in for all of the game's servers, on one loopback port. It serves while it exists.
class Backend {
 public:
  /// Locks the folder, which keeps its state, and writes the overlay. Port 0 is any free one. Throws when it cannot.
  Backend(const std::filesystem::path& stateDir, Clock clock, int port = 0);
  ~Backend();

  /// The settings overlay that points the game here.
  [[nodiscard]] std::filesystem::path SettingsDir() const { return _site.SettingsDir(); }
  /// That of a back end on this state folder, which a program can point itself at before it starts one.
  [[nodiscard]] static std::filesystem::path SettingsDirOf(const std::filesystem::path& stateDir) {
    return Site::SettingsDirOf(stateDir);
  }
  [[nodiscard]] std::string Url(std::string_view path = {}) const { return _site.Url(path); }

  /// Applies to every request whose path contains `pathPiece`.
  void SetFault(std::string pathPiece, Fault fault, double delaySeconds = 1);
  void ClearFaults();

  /// The latest requests whose path contains `pathPiece`, oldest first and answered or not.
  [[nodiscard]] std::vector<Request> Requests(std::string_view pathPiece = {}) const;
  void ForgetRequests();
  /// A copy of a kept document: see `Site::State`.
  [[nodiscard]] Json State(const std::string& name);
  /// Changes the state or adds routes, between two requests.
  void Edit(const std::function<void(Site&)>& change);

 private:
  struct Misbehaviour {
    Fault fault;
    double delaySeconds;
  };

  HttpServer::Answer Serve(Request request);
  [[nodiscard]] std::optional<Misbehaviour> MisbehaviourOf(const Request& request) const;
  [[nodiscard]] bool IsHeldBack(const Request& request, Engine::DateTime arrival) const;

  Engine::FileDescriptor _folderLock;
  std::optional<HttpServer> _server;

  mutable std::mutex _mutex;  // guards all that follows
  std::condition_variable _faultsChanged;
  Site _site;
  Engine::OrderedMap<std::string, Misbehaviour> _faults;
  std::deque<Request> _requests;
  bool _isStopping = false;
};

}  // namespace LocalBackend
