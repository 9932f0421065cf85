#pragma once

#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/data/random.h"

namespace Tarnic::Tools::Extensions {

/// Draws items with a probability proportional to their weights.
template <class T>
class WeightedRandomizer {
 public:
  struct Entry {
    double Weight = 0;
    T Item{};
  };

  WeightedRandomizer() = default;
  WeightedRandomizer(double weight, T item) { Add(weight, std::move(item)); }
  explicit WeightedRandomizer(Entry entry) { Add(std::move(entry)); }

  void Add(double weight, T item) { Add(Entry{weight, std::move(item)}); }
  void Add(Entry entry) { _pool.push_back(std::move(entry)); }
  void AddRange(std::span<const Entry> entries) { _pool.insert(_pool.end(), entries.begin(), entries.end()); }

  [[nodiscard]] const std::vector<Entry>& Entries() const { return _pool; }

  [[nodiscard]] float GetWeightsSum() const {
    double sum = 0;
    for (const Entry& entry : _pool) sum += entry.Weight;
    return static_cast<float>(sum);
  }

  /// Scales the weights so that they add up to 1.
  void Normalize() {
    const double sum = GetWeightsSum();
    for (Entry& entry : _pool) entry.Weight /= sum;
  }

  /// A number from 0 to the sum of the weights.
  [[nodiscard]] double RandomDice(Engine::Random& rng = Engine::Random::Shared()) const {
    return rng.NextDouble() * GetWeightsSum();
  }

  [[nodiscard]] const T& RandomElement(Engine::Random& rng = Engine::Random::Shared()) const {
    if (_pool.empty()) throw std::out_of_range("Cannot call next on a empty pool !");
    double dice = RandomDice(rng);
    const Entry* lastPossible = &_pool.back();
    for (const Entry& entry : _pool) {
      if (dice < entry.Weight) return entry.Item;
      if (entry.Weight > 0) lastPossible = &entry;
      dice -= entry.Weight;
    }
    return lastPossible->Item;  // rounding carried the dice just past the end
  }

 private:
  std::vector<Entry> _pool;
};

}  // namespace Tarnic::Tools::Extensions
