/*
 * Draws every kind of random value from one 64-bit state that NextBits advances, so an added or
 * dropped draw changes all later results for the same seed.
 */
#include "engine/data/random.h"

#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/core/slot.h"
#include "engine/platform/platform.h"

namespace Engine {
namespace {

struct SharedRandom {
  Random random{GetPlatform().RandomSeed()};
};

}  // namespace

Random& Random::Shared() { return Slot<SharedRandom>().random; }

// SplitMix64.
std::uint64_t Random::NextBits() {
  std::uint64_t bits = _state += 0x9E3779B97F4A7C15U;
  bits = (bits ^ bits >> 30U) * 0xBF58476D1CE4E5B9U;
  bits = (bits ^ bits >> 27U) * 0x94D049BB133111EBU;
  return bits ^ bits >> 31U;
}

// Keeps the top 53 bits, as many as a double holds exactly, so the largest result stays below 1.
double Random::NextDouble() { return static_cast<double>(NextBits() >> 11U) * 0x1p-53; }

float Random::NextFloat() { return static_cast<float>(NextBits() >> 40U) * 0x1p-24f; }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened first, because the span of two ints can exceed an int. Range(2, 5) counts 3 and yields
  // 2 to 4.
  const auto count = static_cast<std::size_t>(std::int64_t{maxExclusive} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(PickIndex(count)));
}

float Random::Range(float min, float max) { return min + (max - min) * NextFloat(); }

glm::vec2 Random::InsideUnitCircle() {
  // Points in the square's corners are drawn again, so the number of draws varies.
  while (true) {
    const glm::vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

std::size_t Random::PickIndex(std::size_t count) {
  if (count == 0) throw std::out_of_range("Cannot pick from an empty list.");
  return NextBits() % count;
}

}  // namespace Engine
