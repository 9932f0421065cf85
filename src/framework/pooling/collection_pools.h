#pragma once

#include <cstddef>
#include <vector>

#include "engine/data/ordered_map.h"
#include "framework/pooling/generic_pool.h"

namespace Tarnic::Pooling {

/// A pool of collections, which come back empty but keep the capacity they grew to.
template <class Collection>
class CollectionPool : public GenericPool<Collection> {
  using Base = GenericPool<Collection>;

 public:
  using typename Base::Item;

  explicit CollectionPool(std::size_t collectionCapacity, std::size_t poolCapacity = Base::kDefaultCapacity)
      : Base({}, poolCapacity), _defaultCapacity(collectionCapacity) {}

  /// A pooled collection with the same content.
  [[nodiscard]] Item GetCopyOf(const Collection& original) {
    Item copy = this->GetOne();
    *copy = original;
    return copy;
  }
  /// As above; empty for null.
  [[nodiscard]] Item GetCopyOf(const Collection* original) { return original ? GetCopyOf(*original) : this->GetOne(); }

 protected:
  Item GetNewInstance() override {
    Item item = Base::GetNewInstance();
    item->reserve(_defaultCapacity);
    return item;
  }
  void ClearItem(Collection& returnedItem) override { returnedItem.clear(); }

 private:
  std::size_t _defaultCapacity;
};

template <class T>
using ListPool = CollectionPool<std::vector<T>>;

template <class K, class V>
using DictPool = CollectionPool<Engine::OrderedMap<K, V>>;

}  // namespace Tarnic::Pooling
