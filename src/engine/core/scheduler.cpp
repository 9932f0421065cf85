#include "engine/core/scheduler.h"

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

/// Work that keeps posting more work carries on at the next chance instead of holding the frame.
constexpr int kMaxRounds = 1000;
/// Frame times are sums of fractions, so a wait of whole frames may fall a rounding error short.
constexpr double kToleranceSeconds = 1e-6;

double Now(Clock clock) {
  switch (clock) {
    case Clock::Game: return Time::Game();
    case Clock::Real: return Time::Real();
    case Clock::Frame: return static_cast<double>(Time::FrameCount());
  }
  return 0;
}

}  // namespace

void Scheduler::Post(std::function<void()> work) {
  const std::scoped_lock lock(_mutex);
  _posted.push_back(std::move(work));
}

void Scheduler::After(Wait wait, std::function<void()> callback) {
  const double amount = std::isnan(wait.amount) ? 0 : wait.amount;
  _scheduledThisFrame.push_back({wait.clock, Now(wait.clock) + amount, std::move(callback)});
}

void Scheduler::RunPosted() {
  for (int round = 0; round < kMaxRounds; ++round) {
    const auto posted = TakePosted();
    if (posted.empty()) return;
    for (const auto& work : posted) Guarded(work);
  }
}

void Scheduler::RunDue() {
  for (const Clock clock : {Clock::Frame, Clock::Game, Clock::Real}) {
    Timers& timers = _timersByClock[static_cast<size_t>(clock)];
    const double now = Now(clock) + kToleranceSeconds;
    while (!timers.empty() && timers.begin()->first <= now) Guarded(timers.extract(timers.begin()).mapped());
  }
}

void Scheduler::BeginFrame() {
  for (Timer& timer : _scheduledThisFrame) {
    _timersByClock[static_cast<size_t>(timer.clock)].emplace(timer.due, std::move(timer.callback));
  }
  _scheduledThisFrame.clear();
}

void Scheduler::Clear() {
  _scheduledThisFrame.clear();
  _timersByClock = {};
  while (!TakePosted().empty()) {
    // Dropping work can cancel tasks, which posts more.
  }
}

std::vector<std::function<void()>> Scheduler::TakePosted() {
  const std::scoped_lock lock(_mutex);
  return std::exchange(_posted, {});
}

}  // namespace Engine
