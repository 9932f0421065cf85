#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include <glm/vec2.hpp>

namespace Engine {

/// Pseudo-random numbers that are the same for a seed on every machine. Not for secrets.
class Random {
 public:
  explicit Random(std::uint64_t seed) : _state(seed) {}

  /// The run's generator, seeded by the platform. Main thread only.
  [[nodiscard]] static Random& Shared();

  [[nodiscard]] std::uint64_t NextBits();
  /// From 0 up to but excluding 1.
  [[nodiscard]] double NextDouble();
  [[nodiscard]] float NextFloat();
  /// From `min` up to but excluding `maxExclusive`; `min` when that leaves no number.
  [[nodiscard]] int Range(int min, int maxExclusive);
  /// Between the two bounds, in either order.
  [[nodiscard]] float Range(float min, float max);
  [[nodiscard]] bool Chance(float probability) { return NextFloat() < probability; }
  [[nodiscard]] glm::vec2 InsideUnitCircle();

  /// One element of a list; throws `std::out_of_range` when it is empty.
  template <class List>
  [[nodiscard]] decltype(auto) Pick(List& list) {
    return list[PickIndex(std::size(list))];
  }

  template <class List>
  void Shuffle(List& list) {
    for (std::size_t left = std::size(list); left > 1; --left) std::swap(list[left - 1], list[PickIndex(left)]);
  }

 private:
  [[nodiscard]] std::size_t PickIndex(std::size_t count);

  std::uint64_t _state;
};

}  // namespace Engine
