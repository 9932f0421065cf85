#pragma once

namespace Vantoly {

/// The ascend levels are 0, the first park, to `kLastAscend`.
inline constexpr int kLastAscend = 4;
inline constexpr int kAscendCount = kLastAscend + 1;

/// How many enclosures the park of an ascend level holds; 0 for a level that does not exist.
[[nodiscard]] constexpr int EnclosCountAt(int ascend) {
  return ascend < 0 || ascend > kLastAscend ? 0 : 4 * ascend + 6;
}

inline constexpr int kMaxEnclosCount = EnclosCountAt(kLastAscend);

/// The last animal of each park is a rare one.
[[nodiscard]] constexpr bool IsRareEnclos(int index) { return index >= 5 && index < kMaxEnclosCount && index % 4 == 1; }

}  // namespace Vantoly
