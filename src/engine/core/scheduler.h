#pragma once

#include <array>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/waits.h"

namespace Engine {

/// The main thread's pending work: what was posted, what waits for a clock, and every unfinished coroutine.
class Scheduler {
 public:
  [[nodiscard]] bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }

  /// Any thread.
  void Post(std::function<void()> work);
  void After(Wait wait, std::function<void()> callback);

  /// Runs posted work, and whatever that posts in turn.
  void RunPosted();
  /// Runs the callbacks that are due and were scheduled in an earlier frame.
  void RunDue();
  /// Lets the callbacks scheduled so far fall due.
  void BeginFrame();
  /// Drops everything without running it.
  void Clear();

  std::list<std::shared_ptr<Coroutine>> coroutines;

 private:
  struct Timer {
    Clock clock;
    double due;
    std::function<void()> callback;
  };
  using Timers = std::multimap<double, std::function<void()>>;

  [[nodiscard]] std::vector<std::function<void()>> TakePosted();

  const std::thread::id _mainThread = std::this_thread::get_id();
  std::mutex _mutex;
  std::vector<std::function<void()>> _posted;
  std::vector<Timer> _scheduledThisFrame;
  std::array<Timers, 3> _timersByClock;
};

}  // namespace Engine
