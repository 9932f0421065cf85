#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Tarnic::Pooling {

/// An unbounded last-in, first-out stock of spare items, usable from any thread. An item that is never given back is
/// simply freed.
template <class T>
class GenericPool {
 public:
  using Item = std::unique_ptr<T>;
  /// Makes a returned item as good as new, in place. It runs outside the lock, so it may touch only that item.
  using ClearingMethod = std::function<void(T&)>;
  static constexpr std::size_t kDefaultCapacity = 16;

  explicit GenericPool(ClearingMethod clearingMethod = {}, std::size_t defaultCapacity = kDefaultCapacity)
      : _clearingMethod(std::move(clearingMethod)) {
    _pool.reserve(defaultCapacity);
  }
  GenericPool(const GenericPool&) = delete;
  GenericPool& operator=(const GenericPool&) = delete;
  virtual ~GenericPool() = default;

  [[nodiscard]] Item GetOne() {
    const std::scoped_lock lock(_mutex);
    if (_pool.empty()) return GetNewInstance();
    Item item = std::move(_pool.back());
    _pool.pop_back();
    return item;
  }

  void ReturnOne(Item returnedItem) {
    if (!returnedItem) return;
    ClearItem(*returnedItem);
    const std::scoped_lock lock(_mutex);
    _pool.push_back(std::move(returnedItem));
  }

  /// The same for an item that is held by value. What goes round is the memory that it owns.
  [[nodiscard]] T GetValue() { return std::move(*GetOne()); }
  void ReturnValue(T returnedItem) { ReturnOne(std::make_unique<T>(std::move(returnedItem))); }

 protected:
  virtual Item GetNewInstance() { return std::make_unique<T>(); }
  virtual void ClearItem(T& returnedItem) {
    if (_clearingMethod) _clearingMethod(returnedItem);
  }

 private:
  ClearingMethod _clearingMethod;
  std::mutex _mutex;
  std::vector<Item> _pool;
};

}  // namespace Tarnic::Pooling
