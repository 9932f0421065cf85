#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

/// A few threads for work that must not hold up a frame. They start on demand.
class WorkerPool {
 public:
  WorkerPool() = default;
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;
  ~WorkerPool();

  void Add(std::function<void()> job);
  /// Blocks until no job is queued or running.
  void WaitUntilIdle() const;

 private:
  static constexpr size_t kMaxThreads = 4;

  void Work();

  mutable std::mutex _mutex;
  mutable std::condition_variable _changed;
  std::deque<std::function<void()>> _jobs;
  size_t _unfinished = 0;
  bool _isClosing = false;
  std::vector<std::thread> _threads;
};

}  // namespace Engine
