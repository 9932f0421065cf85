#pragma once

#include "local_backend/backend.h"
#include "support/engine/test_device.h"

namespace Testing {

using LocalBackend::Fault;

/// The local back end on a test device's clock: `TestBackend backend{*this};` as a member of any fixture.
/// It restarts the device with its overlay, over which `OverrideSettings` still has the last word.
class TestBackend : public LocalBackend::Backend {
 public:
  explicit TestBackend(TestDevice& device)
      : Backend(device.folder.Path() / "backend", [&device] { return device.platform.WallClock(); }) {
    device.config.settingsDirs.insert(device.config.settingsDirs.begin(), SettingsDir());
    device.Restart();
  }
};

}  // namespace Testing
