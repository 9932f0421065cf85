#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Engine {

/// A random 128-bit identifier (version 4).
class Guid {
 public:
  /// May be called from any thread. It draws on the system's entropy and not on the run's seed: identifiers are
  /// stored, so two runs with one seed must not repeat them.
  [[nodiscard]] static Guid New();

  /// 36 characters, lower case, with hyphens.
  [[nodiscard]] std::string ToString() const;
  /// 32 lower-case hexadecimal digits.
  [[nodiscard]] std::string ToDigits() const;

  bool operator==(const Guid&) const = default;

 private:
  std::array<std::uint8_t, 16> _bytes{};
};

}  // namespace Engine
