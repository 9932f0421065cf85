/*
 * Keeps one shared list of argument values, where saving searches for an entry of the same
 * argument and overwrites its value or appends a copy, and reading goes through the same search
 * without adding anything.
 */
#include "editor/tree/remembered_arguments.h"

#include <algorithm>
#include <vector>

#include "engine/core/slot.h"

namespace Tarnic::InGame::Editor {
namespace {

struct RememberedArguments {
  std::vector<ExposedParameterRepresentation> list;
};

// Null when nothing matches. The pointer leads into the vector, so it holds only until the next
// push_back.
ExposedParameterRepresentation* FindRemembered(const ExposedParameterRepresentation& parameter) {
  auto& list = Slot<RememberedArguments>().list;
  const auto found = std::ranges::find_if(list, [&](const auto& kept) { return kept.IsSameArgument(parameter); });
  return found == list.end() ? nullptr : &*found;
}

}  // namespace

void SaveMethodParameters(const ExposedParameterRepresentation& parameter) {
  if (ExposedParameterRepresentation* kept = FindRemembered(parameter)) {
    kept->parameterValue = parameter.parameterValue;
  } else {
    Slot<RememberedArguments>().list.push_back(parameter);
  }
}

std::optional<Value> HasPreviousValue(const ExposedParameterRepresentation& parameter) {
  const ExposedParameterRepresentation* kept = FindRemembered(parameter);
  if (!kept) return std::nullopt;
  return std::make_optional(kept->parameterValue);
}

}  // namespace Tarnic::InGame::Editor
