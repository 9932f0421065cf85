/*
 * Drives the program frame by frame: a step waits for its time, sorts the platform's events into
 * life-cycle changes and input, and raises the phases in order while in the foreground. `Raise`
 * runs posted work after the handlers, so that one phase's follow-ups are done before the next
 * begins. Shutdown first tells the handlers while slots and workers still exist, then ends work
 * and destroys the slots.
 */
#include "engine/core/runtime.h"

#include <atomic>
#include <utility>

#include "engine/core/scheduler.h"
#include "engine/core/worker_pool.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_manager.h"

namespace Engine {
namespace {

constexpr int kDefaultFrameRate = 60;

std::atomic<Runtime*> current = nullptr;

}  // namespace

// Goes by the executable's real path, not the working directory: /opt/game/bin/play leads to a
// folder under /opt/game/share.
std::filesystem::path ShareDirectory() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "vantoly";
}

Runtime::Runtime(Platform& platform, RuntimeConfig config)
    : _platform(platform),
      _config(std::move(config)),
      _scheduler(std::make_unique<Scheduler>()),
      _workers(std::make_unique<WorkerPool>()) {
  if (Exists()) throw std::logic_error("A runtime is already running.");
  // Set before any slot is looked up, since the lookup goes through `Current`, which throws
  // without it.
  current = this;
  _clock.frameStartRealSeconds = _platform.RealSeconds();
  (void)Scenes();  // first in every signal, so that components hear each event before anyone else
}

Runtime::~Runtime() {
  Shutdown();
  _slots.Clear();  // any that was looked up since
  // Follows the slots, because `SlotTable::Clear` waits on the workers after each destruction.
  _workers.reset();
  EndLifetime();
  current = nullptr;
}

bool Runtime::Exists() { return current.load(std::memory_order_acquire) != nullptr; }

Runtime& Runtime::Current() {
  Runtime* runtime = current.load(std::memory_order_acquire);
  if (!runtime) throw std::logic_error("No runtime is running.");
  return *runtime;
}

void Runtime::Run() {
  while (!_isQuitRequested) Step();
  Shutdown();
}

void Runtime::Step() {
  // A target of zero or less means 60, a frame of about 16.7 ms.
  const int frameRate = _clock.targetFrameRate > 0 ? _clock.targetFrameRate : kDefaultFrameRate;
  _platform.WaitForNextFrame(1.0 / frameRate);
  TakeEvents();
  if (_isInForeground && !_isQuitRequested) RunFrame();
}

void Runtime::TakeEvents() {
  for (const PlatformEvent& event : _platform.TakeEvents()) {
    switch (event.type) {
      case PlatformEvent::Type::Background: SetInForeground(false); break;
      case PlatformEvent::Type::Foreground: SetInForeground(true); break;
      case PlatformEvent::Type::Quit: RequestQuit(); break;
      default: GetInput().Enqueue(event);
    }
  }
}

void Runtime::RunFrame() {
  _clock.BeginFrame(_platform.RealSeconds());
  _scheduler->BeginFrame();
  GetInput().BeginFrame();

  for (const Phase phase : {Phase::Begin, Phase::Input, Phase::Start}) Raise(On(phase));
  while (_clock.TakePhysicsStep()) Raise(On(Phase::PhysicsStep));
  Raise(On(Phase::Update));
  _scheduler->RunDue();
  // `Raise` has already emptied the queue, so this takes what the due callbacks posted.
  _scheduler->RunPosted();
  for (const Phase phase :
       {Phase::Navigation, Phase::Animation, Phase::LateUpdate, Phase::Destroy, Phase::Layout, Phase::Audio}) {
    Raise(On(phase));
  }
  // Goes past `Raise`, so work posted while drawing stays queued until a later raise.
  if (_platform.ShowsFrames()) On(Phase::Draw).RaiseGuarded();
}

void Runtime::SetInForeground(bool isInForeground) {
  // A repeated event ends here, without handlers or a flush.
  if (std::exchange(_isInForeground, isInForeground) == isInForeground) return;
  if (isInForeground) {
    Raise(pauseChanged, false);
    Raise(focusChanged, true);
  } else {
    GetInput().ReleaseAll();
    Raise(focusChanged, false);
    Raise(pauseChanged, true);
  }
  Flush();
}

void Runtime::Shutdown() {
  // `Run` and the destructor both call this; the second call does nothing.
  if (_isQuitting) return;
  SetInForeground(false);
  _isQuitting = true;
  Raise(quitting);
  closing.RaiseGuarded();
  Coroutine::StopAll();
  Flush();

  // Waits before the clearing below, as a running job can still post work.
  _workers->WaitUntilIdle();
  Coroutine::StopAll();
  _scheduler->Clear();
  _slots.Clear();
  Coroutine::StopAll();  // any that a destructor started
  _scheduler->Clear();
}

void Runtime::Flush() {
  flushStores.RaiseGuarded();
  flushPreferences.RaiseGuarded();
}

template <class... Args>
void Runtime::Raise(const Signal<Args...>& signal, Args... args) {
  signal.RaiseGuarded(args...);
  _scheduler->RunPosted();
}

}  // namespace Engine
