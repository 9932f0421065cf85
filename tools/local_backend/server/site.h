#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/date_time.h"
#include "local_backend/server/messages.h"

namespace LocalBackend {

/// The back end's calendar clock. It is read from any thread.
using Clock = std::function<std::chrono::system_clock::time_point()>;

/// What a group of routes is built on: the route table, the clock, the kept state and the settings overlay.
/// Requests reach it one at a time, and there is no runtime on their threads.
class Site {
 public:
  using Route = std::function<Reply(Site&, const Request&)>;

  Site(std::filesystem::path stateDir, std::string url, Clock clock);

  /// In a pattern, "*" stands for one segment of the path and a closing "**" for all the rest.
  void Get(std::string_view pattern, Route route) { Add("GET", pattern, std::move(route)); }
  void Post(std::string_view pattern, Route route) { Add("POST", pattern, std::move(route)); }
  void Delete(std::string_view pattern, Route route) { Add("DELETE", pattern, std::move(route)); }

  /// Merges `fields` into the overlay of a settings file, named as "TarnicServices/Core/TarnApi".
  void OverlaySettings(std::string_view file, const Json& fields);
  /// Puts a file that is not JSON, such as a key, in the overlay.
  void OverlayFile(std::string_view path, std::string_view bytes) const;

  [[nodiscard]] std::string Url(std::string_view path = {}) const { return _url + std::string(path); }
  [[nodiscard]] Engine::DateTime Now() const;
  [[nodiscard]] const std::filesystem::path& StateDir() const { return _stateDir; }
  [[nodiscard]] std::filesystem::path SettingsDir() const { return SettingsDirOf(_stateDir); }
  [[nodiscard]] static std::filesystem::path SettingsDirOf(const std::filesystem::path& stateDir) {
    return stateDir / "settings";
  }

  /// The document kept in "<name>.json", null at first. Changes are on disk before the reply is sent.
  [[nodiscard]] Json& State(const std::string& name);
  void SaveState();

  /// Runs the request's route. An exception out of it is answered with status 500.
  [[nodiscard]] Reply Answer(Request request);

 private:
  struct Entry {
    std::string method;
    std::vector<std::string> segments;
    Route route;
  };
  struct Document {
    Json current;
    Json saved;
  };

  void Add(std::string method, std::string_view pattern, Route route);

  std::filesystem::path _stateDir;
  std::string _url;
  Clock _clock;
  std::vector<Entry> _routes;
  std::map<std::string, Document> _state;
  Json _overlays;
};

}  // namespace LocalBackend
