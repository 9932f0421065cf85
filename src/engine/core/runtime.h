#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/frame_clock.h"
#include "engine/core/owner.h"
#include "engine/core/signal.h"
#include "engine/core/slot.h"

namespace Engine {

class Platform;
class Scheduler;
class WorkerPool;

/// Something the program cannot run without is missing. The programs print its one line and exit.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The folder beside the program that holds `assets/` and `generated/`.
[[nodiscard]] std::filesystem::path ShareDirectory();

/// What a program tells the runtime when it starts it.
struct RuntimeConfig {
  std::string productName;
  std::string version;
  /// Where the player's data is kept.
  std::filesystem::path dataDir;
  /// Searched in order for a packaged asset.
  std::vector<std::filesystem::path> assetDirs = {ShareDirectory() / "assets", ShareDirectory() / "generated"};
  /// Settings files under these are merged, in order, over the packaged ones.
  std::vector<std::filesystem::path> settingsDirs;
  bool isStaffProgram = false;
};

/// The steps of a frame, in order. Posted work runs between them.
enum class Phase {
  Begin,        ///< finished requests and scene loads
  Input,        ///< the frame's input reaches the UI and the colliders
  Start,        ///< components take their first step
  PhysicsStep,  ///< any number of times
  Update,       ///< followed by the waits that are due
  Navigation,
  Animation,
  LateUpdate,
  Destroy,  ///< objects destroyed during the frame go
  Layout,
  Audio,
  Draw,  ///< only in frames that the platform shows
  Count,
};

/// The running program: its loop, its life cycle and all its process-wide state. There is one at a time.
/// Each part of the engine is a `Slot` that adds itself to the phases it needs when it is first used.
class Runtime final : public Owner {
 public:
  Runtime(Platform& platform, RuntimeConfig config);
  /// Shuts down, unless that has happened.
  ~Runtime() override;

  [[nodiscard]] static bool Exists();
  /// Throws when there is none.
  [[nodiscard]] static Runtime& Current();

  /// Runs frames until a quit is requested, then shuts down.
  void Run();
  /// Waits for the next frame's time, takes the platform's events and, unless in the background, runs the frame.
  void Step();
  void RequestQuit() { _isQuitRequested = true; }
  /// Raises focus loss, pause and quit; closes the scenes; flushes the stores; ends all work and destroys the slots.
  void Shutdown();

  [[nodiscard]] bool IsQuitRequested() const { return _isQuitRequested; }
  /// True from `quitting` on.
  [[nodiscard]] bool IsQuitting() const { return _isQuitting; }
  [[nodiscard]] bool HasFocus() const { return _isInForeground; }

  [[nodiscard]] Signal<>& On(Phase phase) { return _phases[static_cast<size_t>(phase)]; }

  // Going to the background raises focus loss, then pause; coming back raises resume, then focus. Components hear each
  // first. The two flushes follow every such change and end the shutdown, so whatever a handler stored is written.
  Signal<bool> focusChanged;
  Signal<bool> pauseChanged;
  Signal<> quitting;
  /// After `quitting`: the scenes close.
  Signal<> closing;
  /// Stores write what they hold, and may still set preferences.
  Signal<> flushStores;
  Signal<> flushPreferences;

  [[nodiscard]] const RuntimeConfig& Config() const { return _config; }
  [[nodiscard]] Platform& GetPlatform() const { return _platform; }
  [[nodiscard]] FrameClock& GetFrameClock() { return _clock; }
  [[nodiscard]] Scheduler& GetScheduler() const { return *_scheduler; }
  [[nodiscard]] WorkerPool& Workers() const { return *_workers; }
  [[nodiscard]] SlotTable& Slots() { return _slots; }

 private:
  void TakeEvents();
  void RunFrame();
  void SetInForeground(bool isInForeground);
  void Flush();
  template <class... Args>
  void Raise(const Signal<Args...>& signal, Args... args);

  Platform& _platform;
  RuntimeConfig _config;
  FrameClock _clock;
  std::unique_ptr<Scheduler> _scheduler;
  std::unique_ptr<WorkerPool> _workers;
  SlotTable _slots;
  std::array<Signal<>, static_cast<size_t>(Phase::Count)> _phases;
  bool _isInForeground = true;
  bool _isQuitRequested = false;
  bool _isQuitting = false;
};

}  // namespace Engine
