/*
 * Walks a stored list of batch ids and offers each batch to the subclass's Process, whose answer
 * removes the batch, keeps it or ends the walk. Service events, focus loss and a timer lead to
 * Flush, which lets one walk run at a time and sets the timer anew afterwards. Entries may arrive
 * while a walk waits, so Flush first closes the open batch and WalkQueue works on a copy of the
 * list.
 */
#include "storage/batches/batch_queue.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/waits.h"
#include "framework/logging/tarn_log.h"
#include "framework/services/services_manager_events.h"
#include "framework/tasks/tasks_extensions.h"

namespace Tarnic::BatchProcessor {

ABatchQueue::ABatchQueue(DataCacheLocalNS::DataCacheLocal& dataCache, BatchOptions options, std::string logEmitterName)
    : _options(std::move(options)),
      _batchesDataCacheKey("BatchManager_batches_" + _options.DataCacheSuffix()),
      _logEmitterName(std::move(logEmitterName)),
      _dataCache(dataCache),
      _batchIds(dataCache.GetObject<std::vector<std::string>>(_batchesDataCacheKey)) {
  // Nothing stored reads as null; the other methods rely on a list being there.
  if (!_batchIds) _batchIds = std::make_shared<std::vector<std::string>>();
}

void ABatchQueue::Subscribe() {
  Runtime::Current().focusChanged.Add(this, &ABatchQueue::OnFocusChanged);
  ServicesManagerEvents::OnServicesInitialized().Add(this, &ABatchQueue::StartFlush);
  ServicesManagerEvents::OnServicesInitializationFailed().Add(this, &ABatchQueue::StartFlush);
}

void ABatchQueue::Dispose() {
  _isDisposed = true;
  Runtime::Current().focusChanged.Remove(this, &ABatchQueue::OnFocusChanged);
  ServicesManagerEvents::OnServicesInitialized().Remove(this, &ABatchQueue::StartFlush);
  ServicesManagerEvents::OnServicesInitializationFailed().Remove(this, &ABatchQueue::StartFlush);
  _timer.reset();
  CancelTasks();
}

bool ABatchQueue::HasRoomForBatch() const {
  if (std::ssize(*_batchIds) < _options.MaxBatchesToKeep()) return true;
  TarnLog::Error(_logEmitterName, "Max batches reached, entry discarded.");
  return false;
}

void ABatchQueue::Enlist(const std::string& id) {
  _batchIds->push_back(id);
  Store().SetObject(_batchesDataCacheKey, _batchIds);
}

// The id must not refer to an element of _batchIds, because erase moves elements while it still
// compares; WalkQueue passes one from its copy.
void ABatchQueue::Remove(const std::string& id) {
  std::erase(*_batchIds, id);
  Store().DeleteKey(id);
  Store().SetObject(_batchesDataCacheKey, _batchIds);
}

void ABatchQueue::StartFlush() { TasksExtensions::HandleBackgroundException(Flush()); }

void ABatchQueue::OnFocusChanged(bool hasFocus) {
  _isFocusLost = !hasFocus;
  if (_isFocusLost) StartFlush();
}

Task<> ABatchQueue::Flush() {
  if (_isFlushing || _isDisposed) co_return;
  _timer.reset();
  _isFlushing = true;
  CloseOpenBatch();
  try {
    co_await WalkQueue();
  } catch (const std::exception& error) {
    TarnLog::Exception(error);
  }
  // Reached after a logged error too; otherwise later flushes would return at once.
  _isFlushing = false;
  RestartTimer();
}

Task<> ABatchQueue::WalkQueue() {
  // Ids stored as a, b, c are offered as c, b, a; one enlisted meanwhile waits for the next flush.
  const std::vector<std::string> newestFirst(_batchIds->rbegin(), _batchIds->rend());
  for (const std::string& id : newestFirst) {
    const BATCH_RESPONSE response = co_await Offer(id);
    // Dispose may have run during the wait, and then the stored batches are left alone.
    if (_isDisposed || response == BATCH_RESPONSE::STOP_PROCESSING_QUEUE) co_return;
    if (response == BATCH_RESPONSE::REMOVE) Remove(id);
  }
}

Task<BATCH_RESPONSE> ABatchQueue::Offer(std::string id) {
  try {
    co_return co_await Process(id);
  } catch (const std::exception& error) {
    TarnLog::Exception(error);
  }
  co_return BATCH_RESPONSE::RETRY;
}

void ABatchQueue::RestartTimer() {
  if (_isDisposed) return;
  _timer = std::make_unique<Owner>();
  // With no time frame, a batch that is kept would otherwise be offered again in every frame.
  CallAfter(_timer.get(), RealSeconds(std::max(_options.TimeFrameInSeconds(), 1)), [this] {
    // Without focus the timer only starts over; losing focus has already asked for a flush.
    if (_isFocusLost) return RestartTimer();
    StartFlush();
  });
}

}  // namespace Tarnic::BatchProcessor
