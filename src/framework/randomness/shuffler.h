#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/data/random.h"

namespace Tarnic::Tools::Extensions {

/// A shuffle bag: hands out its items in random order, cycle after cycle. The item that ended a cycle sits out the
/// next one, so that nothing comes twice in a row.
template <class T>
class Shuffler {
 public:
  explicit Shuffler(std::optional<Engine::Random> random = std::nullopt) : Shuffler(std::vector<T>(), random) {}
  explicit Shuffler(std::vector<T> allItems, std::optional<Engine::Random> random = std::nullopt)
      : _allItems(std::move(allItems)),
        _random(random ? *random : Engine::Random(Engine::Random::Shared().NextBits())) {}

  /// Takes part from the next cycle on.
  void Add(T element) { _allItems.push_back(std::move(element)); }
  /// These join the current cycle only.
  void AddRange(std::span<const T> values) { _pool.insert(_pool.end(), values.begin(), values.end()); }
  void SetRandom(Engine::Random random) { _random = random; }

  /// How many items are left in the current cycle.
  [[nodiscard]] int PoolCount() const { return static_cast<int>(_pool.size()); }
  [[nodiscard]] const std::vector<T>& GetAllPossibleValues() const { return _allItems; }

  /// Draws an item, starting a new cycle when needed; with `rng`, from that generator instead of the bag's own.
  T GetNext(Engine::Random* rng = nullptr) {
    RefillIfEmpty();
    return PopRandomElement(rng);
  }

  /// Draws from the current cycle only.
  T PopRandomElement(Engine::Random* rng = nullptr) {
    if (_pool.empty()) throw std::invalid_argument("List of elements is empty !");
    const auto drawn = _pool.begin() + (rng ? *rng : _random).Range(0, PoolCount());
    T item = std::move(*drawn);
    _pool.erase(drawn);
    if (_pool.empty()) _last = item;
    return item;
  }

  /// Draws the rest of the current cycle, or a whole new one when it is over.
  [[nodiscard]] std::vector<T> DrawCycle() {
    RefillIfEmpty();
    std::vector<T> items;
    while (!_pool.empty()) items.push_back(PopRandomElement());
    return items;
  }

 private:
  void RefillIfEmpty() {
    if (!_pool.empty()) return;
    _pool = _allItems;
    if (_pool.size() < 2 || !_last) return;
    if (const auto repeat = std::ranges::find(_pool, *_last); repeat != _pool.end()) _pool.erase(repeat);
    _last.reset();
  }

  std::vector<T> _allItems;
  std::vector<T> _pool;
  std::optional<T> _last;
  Engine::Random _random;
};

}  // namespace Tarnic::Tools::Extensions
