/*
 * Wraps the id of a catalogue entry in a type of its own, which compares, hashes and converts to
 * JSON by that string alone.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/data/json_fields.h"

namespace Tarnic::Audio {

/// Names an entry of the audio catalogue: `ClipId{"button_click"}`.
struct ClipId {
  std::string Id;

  // Tells only that an id is set; the catalogue may still have no such entry.
  [[nodiscard]] bool IsValid() const { return !Id.empty(); }
  bool operator==(const ClipId&) const = default;
  bool operator==(std::string_view text) const { return Id == text; }

  JSON_FIELDS(Id)
};

}  // namespace Tarnic::Audio

template <>
struct std::hash<Tarnic::Audio::ClipId> {
  size_t operator()(const Tarnic::Audio::ClipId& clip) const { return std::hash<std::string>()(clip.Id); }
};
