/*
 * Turns dotted version text into numbers and back, keeping parts that were left out distinct from
 * zero.
 */
#include "identity/version_number.h"

#include <fmt/format.h>

#include <array>

#include "engine/data/numbers.h"
#include "engine/data/text.h"

namespace Tarnic::AppId {

std::optional<VersionNumber> VersionNumber::Parse(std::string_view text) {
  const std::vector<std::string> pieces = Engine::Text::Split(text, '.');
  std::array<std::optional<int>, 4> parts;
  if (pieces.size() < 2 || pieces.size() > parts.size()) return std::nullopt;

  for (size_t i = 0; i < pieces.size(); ++i) {
    parts[i] = Engine::ParseNumber<int>(pieces[i]);
    // A piece that is not a number becomes -1 here, and so fails together with the negative ones.
    if (parts[i].value_or(-1) < 0) return std::nullopt;
  }
  // "1.2.3" gives build 3 and no revision; "1" and "1.2.3.4.5" were turned away above.
  return VersionNumber{*parts[0], *parts[1], parts[2], parts[3]};
}

std::string VersionNumber::ToString() const {
  std::string text = fmt::format("{}.{}", major, minor);
  for (const std::optional<int>& part : {build, revision}) {
    if (part) text += fmt::format(".{}", *part);
  }
  return text;
}

}  // namespace Tarnic::AppId
