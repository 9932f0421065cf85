#pragma once

#include <cstdint>
#include <string>

namespace Tarnic::BatchProcessor {

/// How a batch manager groups, keeps and flushes its records.
class BatchOptions {
 public:
  /// The time frame is capped at 90 seconds and the batch count at 50000; `amountToDeleteOnMaxReached` has no effect.
  /// Throws `std::invalid_argument` when both limits are 0 or the suffix is empty.
  [[nodiscard]] static BatchOptions WithSizeAndTimeLimit(std::uint32_t timeFrameInSeconds,
                                                         std::uint32_t itemsLimitPerBatch, std::string dataCacheSuffix,
                                                         std::uint32_t maxBatchesToKeep,
                                                         std::uint32_t amountToDeleteOnMaxReached);

  [[nodiscard]] int TimeFrameInSeconds() const { return _timeFrameInSeconds; }
  /// A batch takes entries while it holds at most this many, so a full one holds one more.
  [[nodiscard]] int ItemsLimitPerBatch() const { return _itemsLimitPerBatch; }
  [[nodiscard]] const std::string& DataCacheSuffix() const { return _dataCacheSuffix; }
  [[nodiscard]] int MaxBatchesToKeep() const { return _maxBatchesToKeep; }

 private:
  BatchOptions() = default;

  int _timeFrameInSeconds = 0;
  int _itemsLimitPerBatch = 0;
  std::string _dataCacheSuffix;
  int _maxBatchesToKeep = 0;
};

}  // namespace Tarnic::BatchProcessor
