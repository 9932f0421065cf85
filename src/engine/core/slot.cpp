#include "engine/core/slot.h"

#include <stdexcept>

#include "engine/core/runtime.h"
#include "engine/core/worker_pool.h"

namespace Engine {

SlotTable& SlotTable::Current() { return Runtime::Current().Slots(); }

size_t SlotTable::NewIndex() {
  static std::atomic<size_t> next = 0;
  const size_t index = next++;
  if (index >= kCapacity) throw std::length_error("Too many kinds of slot.");
  return index;
}

void* SlotTable::FindOrCreate(size_t index, Entry (*create)()) {
  const std::scoped_lock lock(_mutex);
  if (void* object = Find(index)) return object;

  const Entry entry = create();
  _entries.emplace_back(index, entry);
  _objects[index].store(entry.object, std::memory_order_release);
  return entry.object;
}

void SlotTable::Clear() {
  for (size_t i = 0; i < _entries.size(); ++i) {
    if (Owner* owner = _entries[i].second.owner) owner->EndLifetime();
  }
  while (!_entries.empty()) {
    const auto [index, entry] = _entries.back();
    _entries.pop_back();
    entry.destroy(entry.object);  // still in the table, for whatever it owns that looks it up on its way out
    _objects[index] = nullptr;
    Runtime::Current().Workers().WaitUntilIdle();  // a job that it set off may use an older slot
  }
}

}  // namespace Engine
