#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnic::AppId {

/// A dotted version of two to four numbers. A part that is left out sorts before 0, so 1.2 is older than 1.2.0.
struct VersionNumber {
  int major = 0;
  int minor = 0;
  std::optional<int> build;
  std::optional<int> revision;

  [[nodiscard]] static std::optional<VersionNumber> Parse(std::string_view text);
  [[nodiscard]] std::string ToString() const;

  auto operator<=>(const VersionNumber&) const = default;
};

}  // namespace Tarnic::AppId
