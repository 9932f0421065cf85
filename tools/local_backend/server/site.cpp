/*
 * Runs the first route, in the order they were added, that fits a request's path and method, and
 * saves changed state before the reply goes back. Routes change a document through the reference
 * that State gives them, and SaveState finds the changes by comparing it with its saved copy.
 * Settings overlays do not wait for a request: they are written as soon as they are added, into a
 * folder that the constructor has emptied.
 */
#include "local_backend/server/site.h"

#include <fmt/format.h>

#include <optional>
#include <span>

#include "engine/data/text.h"
#include "engine/io/files.h"

namespace LocalBackend {
namespace {

using namespace Engine;
using Segments = std::vector<std::string>;

// "/clock", "clock" and "/clock/" all give the one segment "clock".
Segments SegmentsOf(std::string_view path) { return Text::Split(path, '/', Text::EmptyPieces::Drop); }

/// What the pattern's wildcards stand for, if the path fits it.
std::optional<Segments> Match(const Segments& pattern, const Segments& path) {
  Segments wildcards;
  for (std::size_t i = 0; i < pattern.size() && i < path.size(); ++i) {
    if (pattern[i] == "**") {
      wildcards.push_back(Text::Join(std::span(path).subspan(i), "/"));
      return wildcards;
    }
    if (pattern[i] == "*")
      wildcards.push_back(path[i]);
    else if (pattern[i] != path[i])
      return std::nullopt;
  }
  return pattern.size() == path.size() ? std::optional(wildcards) : std::nullopt;
}

}  // namespace

Site::Site(std::filesystem::path stateDir, std::string url, Clock clock)
    : _stateDir(std::move(stateDir)), _url(std::move(url)), _clock(std::move(clock)) {
  // An earlier version's overlay may name settings that are gone, so each start writes it afresh.
  std::error_code error;
  // A folder that does not exist is no error here, so a first start passes.
  std::filesystem::remove_all(SettingsDir(), error);
  if (error) {
    throw IoError(fmt::format("Cannot clear the settings folder {}, which the back end writes afresh at each start: {}",
                              SettingsDir().string(), error.message()));
  }
  Files::CreatePrivateFolder(SettingsDir());
}

void Site::Add(std::string method, std::string_view pattern, Route route) {
  _routes.push_back({std::move(method), SegmentsOf(pattern), std::move(route)});
}

void Site::OverlaySettings(std::string_view file, const Json& fields) {
  Json& overlay = _overlays.Member(file);
  // Fields build up in memory, so a second call for the same file keeps those of the first and
  // writes the file whole again.
  overlay.Merge(fields);
  OverlayFile(fmt::format("{}.json", file), overlay.DumpPretty());
}

void Site::OverlayFile(std::string_view path, std::string_view bytes) const {
  const std::filesystem::path file = SettingsDir() / path;
  Files::CreatePrivateFolder(file.parent_path());
  Files::WriteAtomically(file, bytes);
}

DateTime Site::Now() const {
  return DateTime::FromUnixSeconds(std::chrono::duration<double>(_clock().time_since_epoch()).count());
}

// A map keeps its references valid as it grows, so a route may hold one document while it asks for
// another. The file is read only at the first call for its name.
Json& Site::State(const std::string& name) {
  if (const auto known = _state.find(name); known != _state.end()) return known->second.current;

  const std::filesystem::path file = _stateDir / (name + ".json");
  const std::optional<Json> stored = Json::TryParse(Files::Read(file).value_or("null"));
  if (!stored) throw IoError(file.string() + " is damaged: mend it, or delete it to start afresh.");
  // Both copies start equal, so a document that is only read is never written back.
  return (_state[name] = {*stored, *stored}).current;
}

void Site::SaveState() {
  for (auto& [name, document] : _state) {
    if (document.current == document.saved) continue;
    Files::WriteAtomically(_stateDir / (name + ".json"), document.current.DumpPretty());
    // Updated after the write, so that one that throws is tried again at the next save.
    document.saved = document.current;
  }
}

Reply Site::Answer(Request request) {
  const Segments path = SegmentsOf(request.path);
  for (const Entry& entry : _routes) {
    auto wildcards = Match(entry.segments, path);
    // A path that fits under another method is passed over, so it too can end in the 404 below.
    if (!wildcards || entry.method != request.method) continue;

    request.wildcards = std::move(*wildcards);
    try {
      Reply reply = entry.route(*this, request);
      // Inside the try, so that a failed save is answered with 500 instead of the route's reply.
      SaveState();
      return reply;
    } catch (const std::exception& error) {
      return Reply::OfError(HttpStatus::kServerError, error.what());
    }
  }
  return Reply::OfError(HttpStatus::kNotFound, "There is no such route.");
}

}  // namespace LocalBackend
