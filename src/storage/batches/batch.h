#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/data/guid.h"
#include "engine/data/json_fields.h"
#include "framework/prelude.h"

namespace Tarnic::BatchProcessor {

enum class BATCH_RESPONSE {
  REMOVE = 0,                 ///< handled: delete the batch
  RETRY = 1,                  ///< keep it, and go on with older batches
  STOP_PROCESSING_QUEUE = 2,  ///< keep it, and end this flush
};

/// Records that are stored and processed together.
template <class T>
struct Batch {
  [[nodiscard]] const std::vector<T>& Items() const { return itemsToBatch; }
  [[nodiscard]] int Count() const { return static_cast<int>(itemsToBatch.size()); }
  [[nodiscard]] const std::string& ID() const { return id; }
  void Add(T item) { itemsToBatch.push_back(std::move(item)); }

  std::vector<T> itemsToBatch;
  std::string id = Guid::New().ToDigits();
  /// How often processing has been started.
  int attempts = 0;
  JSON_FIELDS(itemsToBatch, id, attempts)
};

}  // namespace Tarnic::BatchProcessor
