#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "framework/tasks/run_beside_frames.h"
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
  std::optional<std::string> AddToBatch(const T& entry) {
    // "More than the limit", so a full batch holds one more: the size that batches have always had on disk and wire.
    const bool needsBatch = !_batch || _batch->count > Options().ItemsLimitPerBatch();
    if (needsBatch) {
      if (!HasRoomForBatch()) return std::nullopt;
      _batch.emplace(Batch<T>());
    }
    _batch->Add(entry);
    Store().SetStringInFile(_batch->id, _batch->text);
    if (needsBatch) Enlist(_batch->id);
    return _batch->id;
  }

 private:
  /// The batch that takes new entries, kept as its stored text so that adding one does not write the others anew.
  struct OpenBatch {
    explicit OpenBatch(const Batch<T>& empty)
        : id(empty.id), text(ToJsonText(DataCacheLocalNS::Cache<Batch<T>>{empty})) {}

    void Add(const T& entry) { text.insert(text.rfind(']'), (count++ == 0 ? "" : ",") + ToJsonText(entry)); }

    std::string id;
    std::string text;
    int count = 0;
  };

  /// A batch that is about to be processed, and its stored text with that attempt counted.
  struct Attempt {
    std::shared_ptr<Batch<T>> batch;
    std::string text;
  };

  /// Reading and rewriting more than this would show in a frame's time.
  static constexpr std::size_t kLargeBatchBytes = 8192;

  void CloseOpenBatch() override { _batch.reset(); }

  Task<BATCH_RESPONSE> Process(std::string id) override {
    std::string text = Store().GetStringFromFile(id, "");
    const bool isLarge = text.size() > kLargeBatchBytes;
    auto count = [text = std::move(text)] { return CountAttempt(text); };
    std::optional<Attempt> attempt = co_await (isLarge ? RunBesideFrames(std::move(count)) : CompletedTask(count()));
    if (!attempt) {
      (void)Store().template GetObject<Batch<T>>(id);  // the store reports a damaged file
      co_return BATCH_RESPONSE::REMOVE;
    }

    Store().SetStringInFile(id, std::move(attempt->text));
    co_return co_await _processBatchFunction(attempt->batch);
  }

  /// Nothing for a batch that is missing, unreadable or empty. Any thread.
  static std::optional<Attempt> CountAttempt(std::string_view text) {
    auto stored = TryFromJsonText<DataCacheLocalNS::Cache<Batch<T>>>(text);
    if (!stored || stored->value.Count() == 0) return std::nullopt;

    if (stored->value.attempts < std::numeric_limits<int>::max()) ++stored->value.attempts;
    std::string counted = ToJsonText(*stored);
    return Attempt{std::make_shared<Batch<T>>(std::move(stored->value)), std::move(counted)};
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
  std::optional<OpenBatch> _batch;
};

}  // namespace Tarnic::BatchProcessor
