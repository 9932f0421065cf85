#pragma once

#include <cstdlib>
#include <string_view>

namespace Testing {

/// Whether the tests that have a long form run it. `scripts/soak` asks for that, with VANTOLY_SOAK=1.
[[nodiscard]] inline bool IsSoak() {
  const char* value = std::getenv("VANTOLY_SOAK");
  return value != nullptr && std::string_view(value) == "1";
}

}  // namespace Testing
