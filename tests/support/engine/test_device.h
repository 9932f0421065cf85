#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include "engine/core/runtime.h"
#include "engine/core/task.h"
#include "engine/platform/virtual_platform.h"
#include "engine/platform/virtual_player.h"
#include "support/engine/log_recorder.h"
#include "support/engine/temp_dir.h"

namespace Testing {

/// A virtual device with its own data folder and a runtime running on it, for tests and benchmarks.
class TestDevice : public Engine::VirtualPlayer {
 public:
  TestDevice();
  virtual ~TestDevice() = default;

  /// Starts a runtime from `config`; the data folder and the device's calendar clock carry over from the one before.
  void Start();
  /// A clean quit.
  void Quit() { _runtime.reset(); }
  void Restart();

  /// Lays `json` over the packaged settings file, named as "TarnicServices/Core/GameLoading".
  void OverrideSettings(std::string_view file, std::string_view json) const;
  /// Packages an extra asset, ahead of the shipped ones.
  void AddAsset(std::string_view path, std::string_view content) const;

  /// Runs frames until `task` is done and answers its result.
  template <class T>
  T Await(const Engine::Task<T>& task, double seconds = 60) {
    if (!RunUntil([&] { return task.IsDone(); }, seconds)) throw std::runtime_error("The task did not end in time.");
    return task.Result();
  }

  LogRecorder log;
  TempDir folder;
  Engine::VirtualPlatform platform;
  Engine::RuntimeConfig config;

 private:
  std::unique_ptr<Engine::Runtime> _runtime;
};

}  // namespace Testing
