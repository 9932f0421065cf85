#pragma once

#include <memory>
#include <string>
#include <vector>

#include "storage/batches/batch.h"
#include "storage/batches/batch_options.h"
#include "storage/data_cache_local.h"

namespace Tarnic::BatchProcessor {

/// The part of a `BatchManager` that does not depend on the type of its records: the stored list of batch ids, and
/// when and in what order the batches are processed.
class ABatchQueue : public Owner {
 public:
  /// Offers the stored batches to the processing function, newest first, unless a flush is running already. It also
  /// runs when the services have started or failed to, on focus loss, and a time frame after the previous flush.
  Task<> Flush();
  /// Ends the subscriptions, the timer and a running flush. The batches stay stored.
  void Dispose();

 protected:
  ABatchQueue(DataCacheLocalNS::DataCacheLocal& dataCache, BatchOptions options, std::string logEmitterName);

  /// May flush at once, so it is for the end of the subclass's constructor.
  void Subscribe();
  /// Logs the discarded entry when the answer is false.
  [[nodiscard]] bool HasRoomForBatch() const;
  void Enlist(const std::string& id);
  [[nodiscard]] DataCacheLocalNS::DataCacheLocal& Store() const { return *_dataCache; }
  [[nodiscard]] const BatchOptions& Options() const { return _options; }

 private:
  virtual void CloseOpenBatch() = 0;
  /// Counts the attempt and calls the processing function. A batch that is missing, unreadable or empty is removed.
  virtual Task<BATCH_RESPONSE> Process(std::string id) = 0;

  void StartFlush();
  void OnFocusChanged(bool hasFocus);
  Task<> WalkQueue();
  Task<BATCH_RESPONSE> Offer(std::string id);
  void Remove(const std::string& id);
  void RestartTimer();

  BatchOptions _options;
  std::string _batchesDataCacheKey;
  std::string _logEmitterName;
  Ref<DataCacheLocalNS::DataCacheLocal> _dataCache;
  std::shared_ptr<std::vector<std::string>> _batchIds;  // oldest first
  std::unique_ptr<Owner> _timer;                        // the pending timed flush ends with it
  bool _isFocusLost = false;
  bool _isFlushing = false;
  bool _isDisposed = false;
};

}  // namespace Tarnic::BatchProcessor
