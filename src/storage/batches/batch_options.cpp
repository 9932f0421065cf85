/*
 * Checks and clamps the limits of a batch queue once, in a single factory, so that readers of the
 * options can use the values as they are.
 */
#include "storage/batches/batch_options.h"

#include <algorithm>
#include <stdexcept>

#include "engine/data/numbers.h"

namespace Tarnic::BatchProcessor {
namespace {

constexpr std::uint32_t kMaxTimeFrameInSeconds = 90;
constexpr std::uint32_t kMaxBatches = 50'000;

}  // namespace

BatchOptions BatchOptions::WithSizeAndTimeLimit(std::uint32_t timeFrameInSeconds, std::uint32_t itemsLimitPerBatch,
                                                std::string dataCacheSuffix, std::uint32_t maxBatchesToKeep,
                                                std::uint32_t /*amountToDeleteOnMaxReached*/) {
  if (timeFrameInSeconds == 0 && itemsLimitPerBatch == 0) {
    throw std::invalid_argument("Either a time or items limit must be used to use the BatchManager.");
  }
  if (dataCacheSuffix.empty()) {
    throw std::invalid_argument("You must provide a non null nor empty string (dataCacheSuffix)");
  }
  BatchOptions options;
  // The minimum is taken before the cast, so the result fits an int: 120 seconds become 90.
  options._timeFrameInSeconds = static_cast<int>(std::min(timeFrameInSeconds, kMaxTimeFrameInSeconds));
  // Limits above the largest int become that int instead of turning negative.
  options._itemsLimitPerBatch = Engine::SaturatingCast<int>(itemsLimitPerBatch);
  options._dataCacheSuffix = std::move(dataCacheSuffix);
  options._maxBatchesToKeep = static_cast<int>(std::min(maxBatchesToKeep, kMaxBatches));
  return options;
}

}  // namespace Tarnic::BatchProcessor
