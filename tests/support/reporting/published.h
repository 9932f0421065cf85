#pragma once

#include <string_view>
#include <vector>

#include "engine/data/text.h"
#include "engine/io/files.h"
#include "support/backend/test_backend.h"

namespace Testing {

/// The messages that the back end has accepted on a topic, oldest first; with a `name`, only the events of that name.
[[nodiscard]] inline std::vector<Engine::Json> Published(LocalBackend::Backend& backend, std::string_view topic,
                                                         std::string_view name = {}) {
  using namespace Engine;
  std::string lines;
  backend.Edit(
      [&](LocalBackend::Site& site) { lines = Files::Read(site.StateDir() / "published.jsonl").value_or(""); });

  std::vector<Json> messages;
  for (const std::string& line : Text::Split(lines, '\n', Text::EmptyPieces::Drop)) {
    Json message = Json::Parse(line);
    if (message["topic"] == topic && (name.empty() || message["attributes"]["name"] == name)) {
      messages.push_back(std::move(message));
    }
  }
  return messages;
}

}  // namespace Testing
