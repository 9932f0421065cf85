#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "storage/batches/batch_queue.h"

namespace Tarnic::BatchProcessor {

/// A queue of outgoing records that survives restarts. It groups them into batches, keeps each batch in the local
/// store, and hands the batches to a processing function at every flush until that says to remove them.
template <class T>
class BatchManager final : public ABatchQueue {
 public:
  /// An error, thrown or in the task, is logged and counts as `RETRY`.
  using ProcessBatchFunction = std::function<Task<BATCH_RESPONSE>(std::shared_ptr<Batch<T>>)>;

  /// Flushes at once when the services have already started.
  BatchManager(DataCacheLocalNS::DataCacheLocal& dataCache, ProcessBatchFunction processBatchFunction,
               BatchOptions options, std::string logEmitterName)
      : ABatchQueue(dataCache, std::move(options), std::move(logEmitterName)),
        _processBatchFunction(std::move(processBatchFunction)) {
    if (!_processBatchFunction) throw std::invalid_argument("No processBatchFunction has been provided");
    Subscribe();
    MigrateOlderLayout();
  }

  /// The id of the batch that took the entry; nothing when the queue is full and the entry is discarded.
  std::optional<std::string> AddToBatch(T entry) {
    const bool needsBatch = !_batch || _batch->Count() > Options().ItemsLimitPerBatch();
    if (needsBatch) {
      if (!HasRoomForBatch()) return std::nullopt;
      _batch = std::make_shared<Batch<T>>();
    }
    _batch->Add(std::move(entry));
    Store().SetObject(_batch->id, _batch);
    if (needsBatch) Enlist(_batch->id);
    return _batch->id;
  }

 private:
  void CloseOpenBatch() override { _batch.reset(); }

  int CountEntries(const std::string& id) override {
    const auto batch = Store().template GetObject<Batch<T>>(id);
    return batch ? batch->Count() : 0;
  }

  Task<BATCH_RESPONSE> Process(const std::string& id) override {
    const auto batch = Store().template GetObject<Batch<T>>(id);
    if (batch->attempts < std::numeric_limits<int>::max()) ++batch->attempts;
    Store().SetObject(id, batch);
    return _processBatchFunction(batch);
  }

  /// Older versions kept whole lists of batches under two keys.
  void MigrateOlderLayout() {
    for (const char* prefix : {"OnProcessBatches", "FailedBatches"}) {
      const std::string key = prefix + Options().DataCacheSuffix();
      if (!Store().HasDataKey(key)) continue;
      if (const auto batches = Store().template GetObject<std::vector<Batch<T>>>(key)) {
        for (const Batch<T>& batch : *batches) {
          Store().SetObject(batch.id, batch);
          Enlist(batch.id);
        }
      }
      Store().Save();  // the copies reach the disk before the original leaves it
      Store().DeleteKey(key);
    }
  }

  ProcessBatchFunction _processBatchFunction;
  std::shared_ptr<Batch<T>> _batch;  // the open batch
};

}  // namespace Tarnic::BatchProcessor
