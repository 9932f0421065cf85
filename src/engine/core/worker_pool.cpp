/*
 * Runs queued jobs on up to four threads, with one mutex for the shared state and one condition
 * variable for both workers and waiters.
 */
#include "engine/core/worker_pool.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Engine {

WorkerPool::~WorkerPool() {
  // Drains the pool before closing it, so the joins below wait only for idle threads.
  WaitUntilIdle();
  {
    const std::scoped_lock lock(_mutex);
    _isClosing = true;
  }
  _changed.notify_all();
  for (std::thread& thread : _threads) thread.join();
}

void WorkerPool::Add(std::function<void()> job) {
  const std::scoped_lock lock(_mutex);
  _jobs.push_back(std::move(job));
  ++_unfinished;
  // Counts running jobs as well as queued ones, so a job added while another runs gets its own
  // thread until the limit.
  if (_threads.size() < std::min(_unfinished, kMaxThreads)) _threads.emplace_back(&WorkerPool::Work, this);
  _changed.notify_all();
}

void WorkerPool::WaitUntilIdle() const {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return _unfinished == 0; });
}

void WorkerPool::Work() {
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [this] { return _isClosing || !_jobs.empty(); });
    if (_jobs.empty()) return;
    std::function<void()> job = std::move(_jobs.front());
    _jobs.pop_front();

    lock.unlock();
    Guarded(job);
    job = nullptr;  // what it captured goes before the job counts as finished
    lock.lock();

    --_unfinished;
    _changed.notify_all();
  }
}

}  // namespace Engine
