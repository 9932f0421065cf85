#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <type_traits>
#include <vector>

#include "engine/core/owner.h"

namespace Engine {

/// The runtime's process-wide state: at most one object of each type.
class SlotTable {
 public:
  struct Entry {
    void* object;
    Owner* owner;
    void (*destroy)(void*);
  };

  /// The table of the running runtime. Throws when there is none.
  [[nodiscard]] static SlotTable& Current();
  [[nodiscard]] static size_t NewIndex();

  [[nodiscard]] void* Find(size_t index) const { return _objects[index].load(std::memory_order_acquire); }
  void* FindOrCreate(size_t index, Entry (*create)());
  /// Ends every owner's lifetime, then destroys the objects, newest first.
  void Clear();

 private:
  static constexpr size_t kCapacity = 1024;

  std::array<std::atomic<void*>, kCapacity> _objects{};
  std::vector<std::pair<size_t, Entry>> _entries;
  std::recursive_mutex _mutex;
};

/// The running runtime's one `T`, made on first use. It is destroyed at shutdown, after the scenes and before the slots
/// that its constructor used. Use it wherever a mutable static would go. Any thread may look a slot up.
template <class T>
[[nodiscard]] T& Slot() {
  static const size_t index = SlotTable::NewIndex();
  SlotTable& table = SlotTable::Current();
  if (void* object = table.Find(index)) return *static_cast<T*>(object);

  return *static_cast<T*>(table.FindOrCreate(index, [] {
    T* object = new T();
    SlotTable::Entry entry{object, nullptr, [](void* made) { delete static_cast<T*>(made); }};
    if constexpr (std::is_convertible_v<T*, Owner*>) entry.owner = object;
    return entry;
  }));
}

}  // namespace Engine
