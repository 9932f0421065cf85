/*
 * Puts names into the one form that analytics keys are compared and counted in.
 */
#include "analytics/records/string_harmonization.h"

#include <algorithm>

#include "engine/data/text.h"

namespace Tarnic::Analytics::StringHarmonization {

std::string ToLowerSnakeCase(std::string_view text, bool* hasChanged) {
  // Empty text passes too. Only spaces and case are changed: "Level Up-2" becomes "level_up-2" and
  // keeps its hyphen.
  const bool isHarmonized =
      std::ranges::all_of(text, [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
  if (hasChanged) *hasChanged = !isHarmonized;
  return isHarmonized ? std::string(text) : Engine::Text::ToLower(Engine::Text::Replace(text, " ", "_"));
}

}  // namespace Tarnic::Analytics::StringHarmonization
